#pragma once

#include <string>

#include "core/data/DesignRecord.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

class EquipNode;
class RoleInfoNode;
class RoleNode;
class SkillNode;

/// What the one action button looks like and does.
enum class FunctionStyle {
    FindSkill,
    FindEquip,
    RaiseEquip,
    TakeOffEquip,
    TakeOffSkill,
    UseRole,
    EquipSkill,
    WearEquip,
    GoldPrice,  ///< The four prices only show: a press does nothing.
    GoldPriceShort,
    GoldRoleAdvert,
    DimondPrice,
    DimondPriceShort,
    DimondRoleAdvert,
    None,  ///< There is nothing to be done with the selection.
    BuySkillSlot,
};

/// Where the player looks after all that the hero takes into a run: a summary of role, equipment and skills, over one
/// page at a time to choose them from, over one button that acts on that page's selection.
class RoleDevelopPanel : public UIBase {
public:
    /// For analytics: the role whose advert was last asked for.
    static inline std::string ClickUnlockRoleName;

    void Open(ShowType type, bool isLast) override;
    void OpenEvent() override;
    void Close() override;
    Node Layout() override;

    /// `number` is the price, or the adverts still to watch, of the styles that show one.
    void SetFuncitonbtnStyle(FunctionStyle type, int number = 0);

    /// These buy the selected role outright, for editions that sell roles instead of showing adverts.
    void UnLockRoleByGold(int gold);
    void UnLockRoleByDimond(int dimond);

    Handle<RoleInfoNode> RoleInfoNodeNode;
    Handle<RoleNode> roleNode;
    Handle<EquipNode> equipNode;
    Handle<SkillNode> skillNode;

protected:
    void Awake() override;
    void Update() override;

private:
    using Action = void (RoleDevelopPanel::*)();
    struct FunctionLook;
    static FunctionLook LookOf(FunctionStyle style);

    void RefreshGold();
    void RefreshDimond();
    void OnGoldDimondToShop();
    Node FunctionButton();

    // The button's actions, each on its page's selection at the time of the press

    void UseRoleSkin();
    void UnlockRoleByPlayVideo();
    void GoUnlockEquip();
    void UpLevelEquip();
    void UseEquip();
    void DischargeEquip();
    void UnLockSkill();
    void EquipSkill();
    void DisChargeSkill();
    void OnBuySkillPosTreeBtn();

    void PlayVideoComplete(const RoleData& role);
    void FinishPurchase(bool paid, std::string_view refusalKey);
    void Welcome(const RoleData& role);
    void RefreshRole(const RoleData& role);
    void RefreshEquip(const EquipData& equip);
    void RefreshSkill(const ItemData& skill);
    /// Takes the player to where something is won. `role` is the one that brings it, if any does.
    void GoFind(UnLockWayType way, const RoleData* role = nullptr);

    Action funcitonBtnAc = nullptr;
    bool isFlag = false;  ///< The action needs an advert, so the button is usable only while one is ready.

    Handle<Button> closeBtn, functionBtn, goldBtn, dimondsBtn;
    Handle<Label> functionTxt, dimondGoldNumber, videoPlayCount, goldTxt, dimondsTxt;
    Handle<SceneObject> buyDimondGoldObj, videoSp;
    Handle<Image> dimondGoldImg;
};

}  // namespace Ember::Game::UINS
