/*
 * Keeps the home screen in step with the save. Start and Open both run SetData, which refreshes
 * the role, the buttons, the gifts and the red dots, and both then hand the battle button to the
 * guide. Two events list the gifts anew, and the countdown raises one of them itself when a
 * limited gift has run out.
 */
#include "ui/hall/HallPanel.h"

#include <algorithm>

#include "core/common/GameCommon.h"
#include "core/data/GameDataSystem.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "progression/HallRules.h"
#include "progression/Stages.h"
#include "progression/TemporaryValue.h"
#include "progression/rewards/BattlePassHelper.h"
#include "progression/rewards/DailyTasks.h"
#include "progression/rewards/MonthCardHelper.h"
#include "progression/rewards/PiggyBank.h"
#include "progression/rewards/SignIn.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/common/Theme.h"
#include "ui/hall/HallNavigation.h"
#include "ui/rewards/month_cards/IOSPanel.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;

constexpr Color endlessUnlockColor = Theme::Palette::cream;
constexpr Color endlessLockColor = Theme::Palette::muted;

}  // namespace

void HallPanel::Awake() {
    // Marks the panel as shown without going through Open; Start fills it in for that first
    // showing.
    status = PanelStatus::Show;
    WireButtons();
    IosBtn->SetActive(TemporaryValue::IsIOSCheck);
    EventManager::AddEvent(EventType::RefreshPermanentGift, *this, [this] { RefreshPermanentGift(); });
    EventManager::AddEvent(EventType::RefreshLimitGift, *this, [this] { RefreshLimitGift(); });
}

void HallPanel::Start() {
    SetData();
    GameGuideManager::Instance().SelectStartBtn(GetStartBtn());
    if (TemporaryValue::IsIOSCheck) OpenOver<IOSPanel>();
}

void HallPanel::Open(ShowType type, bool isLast) {
    UIBase::Open(type, isLast);
    SetData();
    GameGuideManager::Instance().SelectStartBtn(GetStartBtn());
}

void HallPanel::SetData() {
    // These three can change the save, so they run ahead of the refreshes that read it.
    BattlePassHelper::EnsureBaseExp();
    HallRules::GrantFreeRoles();
    DailyTasks::RefreshDailyTask();

    ShowRole();
    RefreshPiggyBackBtn();
    SetBoxBtn();
    RefreshEndLessBtn();
    SetSignBtn();
    RefreshPermanentGift();
    RefreshLimitGift();
    RefreshMonthCardRedPoint();
    RefreshBattlePassRedPoint();
    UnlockBtn();
}

void HallPanel::ShowRole() {
    const RoleData* role = GameData().GetAllRoleDataDic().Find(PlayerData().useRole);
    // An unknown role leaves the last pictures and name in place. A missing icon or figure does
    // the same for that picture alone.
    if (!role) return;
    if (role->icon) roleImg->sprite = role->icon;
    if (const Sprite* figure = Sprite::Find("figures/" + role->name)) figureImg->sprite = figure;
    selectRoleTxt->SetText(role->GetName());
}

void HallPanel::UnlockBtn() {
    taskBtn->SetActive(HallRules::ShowsTasks());
    shopBtn->SetActive(HallRules::ShowsShop());
    battlePassBtn->SetActive(HallRules::ShowsBattlePass());
}

void HallPanel::RefreshEndLessBtn() {
    // The button, the caption's colour, the hint and the lock all follow this one flag, so they
    // can't disagree.
    const bool unlocked = Endless::IsUnlocked();
    Theme::SetUsable(endlessBtn, unlocked);
    endlessText->color = unlocked ? endlessUnlockColor : endlessLockColor;
    const AchivementData* condition = Endless::UnlockingAchivement();
    endlessDesTxt->SetText(condition ? condition->GetDescription() : "");
    endlessDesTxt->SetActive(!unlocked);
    endlessLock->SetActive(!unlocked);
}

void HallPanel::RefreshPiggyBackBtn() {
    piggyBankBtn->SetActive(PlayerData().isUnlockEndlessMode);
    // The dot sits inside the button, so it may be set while the button is hidden.
    piggyBankRedPoint->SetActive(PiggyBank::IsFull());
}

void HallPanel::SetSignBtn() {
    // Gone once sevenSignDay reaches dayCount, the same limit at which MainPanel stops its sign-in
    // pop-up.
    signInBtn->SetActive(PlayerData().sevenSignDay < SignIn::dayCount);
}

void HallPanel::SetBoxBtn() {
    // The number is a child of the button, so a count of 0 is hidden along with it.
    boxBtn->SetActive(PlayerData().goldenBox > 0);
    boxNumber->SetNumber(PlayerData().goldenBox);
    sliverBox->SetActive(PlayerData().sliveBox > 0);
    sliverNumber->SetNumber(PlayerData().sliveBox);
}

void HallPanel::RefreshMonthCardRedPoint() {
    monthCardRedPoint->SetActive(MonthCardHelper::CanGetReward());
}

void HallPanel::RefreshBattlePassRedPoint() {
    battlePassRedPoint->SetActive(BattlePassHelper::IsHaveCanReward());
}

void HallPanel::RefreshPermanentGift() {
    // Kept in a field because the gift button hands this list to the pop-up it opens.
    perGiftList = UIHelper::GetPermanentGift();
    permanentGiftObj->SetActive(!perGiftList.empty());
}

void HallPanel::RefreshLimitGift() {
    limGfitList = UIHelper::GetLimitGift();
    LimitGiftObj->SetActive(!limGfitList.empty());
    RefreshLimitGiftTime();
}

void HallPanel::RefreshLimitGiftTime() {
    // With no gifts, min_element would return the end of the list, which must not be dereferenced.
    if (limGfitList.empty()) return;
    const int64_t end = std::ranges::min_element(limGfitList, {}, &TarnwellSDK::CouldGiftOne::endtime)->endtime;
    const DateTime now = Calendar::Now();
    limitGiftTime->SetText(UIHelper::GiftCountdown(GameCommon::TimesTampToTime(end) - now));
    // The list goes by whole seconds, so any sooner it would keep the gift.
    if (GameCommon::TimeToTimesTamp(now) > end && std::exchange(announcedEnd, end) != end) {
        // The exchange lets each end time through once: with an end of 500 the notice goes out at
        // 501, and at 502 announcedEnd already holds 500. The event's handler comes back to this
        // method, so without that guard a gift that stayed on the list would set off notice after
        // notice.
        EventManager::Notice(EventType::RefreshLimitGift);
    }
}

}  // namespace Ember::Game::UINS
