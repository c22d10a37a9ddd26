#pragma once

#include <functional>

#include "core/data/EquipData.h"
#include "engine/ui/Label.h"
#include "ui/common/CellRow.h"
#include "ui/hall/develop/DevelopPage.h"

namespace Ember::Game::UINS {

/// An equipment in the frame of its level, or an empty slot for one.
class EquipItem : public View {
public:
    explicit EquipItem(CellUse use = CellUse::Listed, EquipData::EquipType type = EquipData::EquipType::None)
        : equipTye(type), use(use) {}

    /// Null shows an empty slot. `listIndex` is its place in the page's list.
    void SetData(const EquipData* equip, int listIndex = -1);
    void SetFrame(bool shown) { selectFrame->SetActive(shown); }
    /// The mark of an upgrade within reach.
    void SetUp(bool shown) { upImg->SetActive(shown); }

    Node Layout() override;

    const EquipData::EquipType equipTye;  ///< Of a slot.
    std::function<void()> BtnAc;          ///< What a press on a slot does.

protected:
    void Awake() override;
    void OnDisable() override { Partical->SetActive(false); }

private:
    void ShowEmpty();
    void ShowEquipment();
    void OnBtn();
    Routine Flash();

    CellUse use;
    const EquipData* equipData = nullptr;
    int dex = -1;

    Handle<Button> bgBtn;
    Handle<Image> icon, nullIcon, Partical;
    Handle<SceneObject> lockImg, handImg, upImg, selectFrame;
    Handle<Label> numberProTxt, levelTxt;
};

class EquipVeItem : public CellRow<EquipItem, 5> {
public:
    EquipVeItem() : CellRow("equipItemList", DevelopPage::cellPitch) {}
};

}  // namespace Ember::Game::UINS
