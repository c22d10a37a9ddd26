#pragma once

#include <array>
#include <vector>

#include "core/data/EquipData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/hall/develop/DevelopPage.h"

namespace Ember::Game::UINS {

class AttributeNode;
class EquipItem;
class SkillItem;

/// The hero as they will ride out, amid the slots of their equipment and skills. Its buttons choose the page below.
class RoleInfoNode : public DevelopView {
public:
    /// Shows the role page, with no slot selected.
    void Init();

    /// Refreshes all of it, or one kind of slot.
    void SetData();
    void SetDataEquip();
    void SetDataSkill();

    void OnChangeSkin();
    void OnEquipNode(EquipData::EquipType equipType);
    void OnSkillBtn(int btnIndex);

    /// -1 unless the skill page is shown.
    int SelectedSkillSlot() const { return selectSkillIndex; }
    /// The hero hops and the selected slot swells, for something just put on.
    void Cheer();

    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetDataSkin();
    /// Shows that page alone, without the lock banner, and frames that slot alone.
    void ShowPage(const Component& page, Component* slot);
    void ShowLock(std::string_view desKey, std::string_view wayKey);
    std::array<EquipItem*, 4> EquipSlots() const;

    Node Summary();
    Node LockBanner();

    int selectSkillIndex = -1;
    Handle<Component> selectedSlot;

    Handle<EquipItem> equipRing, equipNecklace, equipBracelet, equipHeadRing;
    std::vector<Handle<SkillItem>> skillItem;
    Handle<Image> roleFigure, roleIcon, roleRedPoint;
    Handle<Button> changeRoleSkinBtn, attributeBtn;
    Handle<AttributeNode> attributeNode;
    Handle<SceneObject> unLockNode;
    Handle<Label> unlockNodeDes, unlockNodeWay;
};

}  // namespace Ember::Game::UINS
