/*
 * Shows one month card with its term and daily reward, and handles unlocking it by advert and
 * claiming the reward. The card's state is read from MonthCardHelper, and SetData redraws from it
 * after an unlock or a claim attempt. Feedback such as tips and rain follows only on success.
 */
#include "ui/rewards/month_cards/MonthCardItem.h"

#include "localization/Strings.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/rewards/ClaimFeedback.h"
#include "ui/rewards/rain/GoldRaffleParticPanel.h"

namespace Ember::Game::UINS {
namespace {

constexpr int rainMultiplier = 8;

// A locked card announces what could be received daily, a claimable one that today's reward is
// waiting, and the remaining state points to the next day.
std::string_view RewardTitleKey(ClaimState state) {
    if (state == ClaimState::Locked) return "UI_MCDailyCanReceive";
    return state == ClaimState::Claimable ? "UI_MCDailyNotReceive" : "UI_MCNextDay";
}

std::string TermText(MonthCardType card) {
    // Tested first, so this card shows as permanent whether or not it has been bought and never
    // shows a count of days.
    if (card == MonthCardType::AdMonthCar) return Strings::Get("MonthCard_Forever");
    if (!MonthCardHelper::IsBuyMonthCard(card)) return Strings::Get("MonthCard_Term");
    return Strings::Get("UI_TimeRemainDay", MonthCardHelper::DaysLeft(card));
}

}  // namespace

void MonthCardItem::Awake() {
    // Without an advert the buy button gets no listener here, which is what allows OnBuyBtn to use
    // `advert` unchecked.
    if (advert)
        UIExtention::AddListenler(
            buyBtn, [this] { OnBuyBtn(); }, ButtonSound::Nono);
    UIExtention::AddListenler(
        rewardBtn, [this] { OnRewardBtn(); }, ButtonSound::Nono);
}

void MonthCardItem::SetData() {
    const ClaimState state = MonthCardHelper::StateOf(monthCardType);
    const bool active = state != ClaimState::Locked;
    // The buy button and the bought mark exclude each other: any state but Locked counts as
    // active, including a day already claimed.
    buyBtn->SetActive(!active);
    buiedObj->SetActive(active);
    Theme::SetUsable(rewardBtn, state == ClaimState::Claimable);
    rewardTile->SetText(Strings::Get(RewardTitleKey(state)));
    remainTime->SetText(TermText(monthCardType));
    remainTime->color = active ? Theme::Palette::green : Theme::Palette::cream;

    const auto [dimond, gold] = MonthCardHelper::DailyRewardOf(monthCardType);
    dimondRewardItem->Show({.rewardType = RewardType::Diamond, .rewardValue = dimond});
    goldRewardItem->Show({.rewardType = RewardType::Coin, .rewardValue = gold});
    for (const auto& badge : {dimondRewardItem, goldRewardItem}) badge->SetState(IconStateOf(state));
}

void MonthCardItem::ReportShown() {
    // An advert button hidden with its parents is not reported, since the player cannot see it.
    if (advert && advert->Owner().ActiveInHierarchy()) advert->ReportShown();
}

void MonthCardItem::ReportClosed() {
    if (advert) advert->ReportClosed();
}

void MonthCardItem::OnBuyBtn() {
    // `pressed` is captured when the button is pressed, so Unlock gets that moment and not the
    // later one when the advert is done.
    advert->Request([this, pressed = Calendar::Now()] {
        MonthCardHelper::Unlock(monthCardType, pressed);
        advert->Withdraw();
        SetData();
        ShowTip(Strings::Get("UI_UnlockSuccess"));
        CelebrateClaim(*cardImg);
    });
}

void MonthCardItem::OnRewardBtn() {
    if (MonthCardHelper::Claim(monthCardType)) {
        ShowTip(Strings::Get("UI_ReciveSuccess"));
        ShowRain(rainMultiplier, RainKind::Mixed);
        CelebrateClaim(*cardImg);
    }
    // Runs after a refused claim too, so the button and badges match the current state again.
    SetData();
}

}  // namespace Ember::Game::UINS
