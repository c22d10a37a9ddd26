#pragma once

#include <optional>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/EquipChests.h"
#include "progression/rewards/GiftPacks.h"

namespace Ember::Game::UINS {

class AttributeNode;

/// The home screen, from which every other panel of the hall is reached. Each showing brings the save up to date
/// with the calendar and the buttons with the save.
class HallPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;

    // For the pop-ups, which change the save while the home screen stays open

    void SetBoxBtn();
    void SetSignBtn();
    void RefreshPiggyBackBtn();

    // For `MainUISystem`

    void SetAttributeRedPoint(bool lit) { upRedPoint->SetActive(lit); }
    void SetRoleRedPoint(bool lit) { roleRedPoint->SetActive(lit); }
    void SetDailyTaskRedPoint(bool lit) { taskRedPoint->SetActive(lit); }
    void SetSiginPoint(bool lit) { siginInRedPoint->SetActive(lit); }
    void SetShopPoint(bool lit) { shopRedPoint->SetActive(lit); }
    void RefreshMonthCardRedPoint();
    void RefreshBattlePassRedPoint();
    /// Counts down to the end of the first limited gift to end, and lists the gifts anew when it has.
    void RefreshLimitGiftTime();

    // For the tutorial

    SceneObject& GetUpBtn() const { return upBtn->Owner(); }
    SceneObject& GetStartBtn() const { return battleBtn->Owner(); }

    Node Layout() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void WireButtons();
    void OpenChest(EquipChest chest);

    void SetData();
    void ShowRole();
    void UnlockBtn();
    void RefreshEndLessBtn();
    void RefreshPermanentGift();
    void RefreshLimitGift();

    Node LeftColumn();
    Node RightColumn();
    Node BattleRow();
    Node TileRow();

    UIHelper::GiftList perGiftList;
    UIHelper::GiftList limGfitList;
    std::optional<int64_t> announcedEnd;  ///< The last end time for which the gifts were listed anew.

    Handle<AttributeNode> attributeNode;
    Handle<Image> figureImg;
    Handle<Image> roleImg;
    Handle<Label> selectRoleTxt;
    Handle<Label> battleTxt;
    Handle<Label> endlessText, endlessDesTxt;
    Handle<Label> boxNumber, sliverNumber;
    Handle<Label> limitGiftTime;
    Handle<SceneObject> endlessLock;
    Handle<SceneObject> permanentGiftObj, LimitGiftObj;

    Handle<Button> battleBtn, selectRoleBtn, upBtn, endlessBtn, showArributeBtn;
    Handle<Button> settingBtn, ageTipsBtn, discordBtn, IosBtn;
    Handle<Button> taskBtn, signInBtn, battlePassBtn, shopBtn, monthCardbtn, piggyBankBtn;
    Handle<Button> giftBtn, permanentGiftBtn, LimitGiftBtn;
    Handle<Button> boxBtn, sliverBox;

    Handle<Image> upRedPoint, roleRedPoint, taskRedPoint, siginInRedPoint;
    Handle<Image> shopRedPoint, monthCardRedPoint, battlePassRedPoint, piggyBankRedPoint;
};

}  // namespace Ember::Game::UINS
