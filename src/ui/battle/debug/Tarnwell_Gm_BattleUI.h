#pragma once

#include <vector>

#include "core/data/DesignRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// Grants the next level of one item.
class TarnwellGmItem : public View {
public:
    void SetData(const ItemData& root);
    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBtn();

    const ItemData* itemData = nullptr;
    Handle<Button> btn;
    Handle<Image> icon;
    Handle<Label> name;
};

/// A tester's panel that grants any weapon or passive item on the spot. The buttons that lead to it stay hidden.
class Tarnwell_Gm_BattleUI : public View {
public:
    static inline Handle<Tarnwell_Gm_BattleUI> Instance;

    bool isLockHp = false;

    void CloseGrid() { gmPanle->SetActive(false); }
    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnLevelBtn();
    void OnHpBtn();

    Handle<Button> levelBtn;
    Handle<Button> hpBtn;
    Handle<Button> closeBtn;
    Handle<SceneObject> gmPanle;
    Handle<SceneObject> scollWeaponParent;
    Handle<SceneObject> scolllSkillParent;
    std::vector<Handle<TarnwellGmItem>> weaponItemList;
    std::vector<Handle<TarnwellGmItem>> skillItemList;
};

}  // namespace Ember::Game::UINS
