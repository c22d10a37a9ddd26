/*
 * Decides from the save whether a card is active and whether today's reward has been taken.
 * TermsOf ties each card to its two saved times and its reward, and the other functions go through
 * it. The first card is the exception: removeAd, not an end time, says whether it is active.
 * StateOf joins both questions, and Claim pays on its answer.
 */
#include "progression/rewards/MonthCardHelper.h"

#include <array>

#include "core/save/SaveManager.h"
#include "progression/Grants.h"

namespace Ember::Game::UINS::MonthCardHelper {
namespace {

using enum MonthCardType;
using SaveNS::PlayerData;
using SaveNS::SaveData;
using SaveNS::SaveManager;

struct CardTerms {
    std::string SaveData::*end;
    std::string SaveData::*lastClaim;
    DailyReward reward;
};

// The card's enum value is the index, so the rows must keep the order of MonthCardType.
const CardTerms& TermsOf(MonthCardType card) {
    static constexpr std::array<CardTerms, 5> terms{{
        {&SaveData::monthCardLow, &SaveData::monthCardLowDayReward, {30, 1000}},
        {&SaveData::monthCardMiddle, &SaveData::monthCardMiddleDayReward, {150, 3000}},
        {&SaveData::monthCardHigh, &SaveData::monthCardHighDayReward, {50, 1000}},
        {&SaveData::newAdCardEndTime, &SaveData::newAdCardReciveTime, {150, 2000}},
        {&SaveData::newSpeedAgentCardEndTime, &SaveData::newSpeedAgentCardReciveTime, {300, 4000}},
    }};
    return terms.at(static_cast<size_t>(card));
}

// An end that has passed or cannot be read gives zero, which IsBuyMonthCard takes as not active.
TimeSpan TimeLeft(MonthCardType card) {
    const auto end = DateTime::Parse(PlayerData().*TermsOf(card).end);
    return end ? std::max(*end - Calendar::Now(), TimeSpan{}) : TimeSpan{};
}

}  // namespace

DailyReward DailyRewardOf(MonthCardType card) {
    return TermsOf(card).reward;
}

bool IsBuyMonthCard(MonthCardType card) {
    return card == AdMonthCar ? PlayerData().removeAd == 1 : TimeLeft(card) > TimeSpan{};
}

// A card with 23 hours left gives 0 here and is still active, so 0 alone does not mean that it has
// ended.
int DaysLeft(MonthCardType card) {
    return card == AdMonthCar ? 0 : TimeLeft(card).Days();
}

ClaimState StateOf(MonthCardType card) {
    if (!IsBuyMonthCard(card)) return ClaimState::Locked;
    return IsToday(PlayerData().*TermsOf(card).lastClaim) ? ClaimState::Claimed : ClaimState::Claimable;
}

bool CanGetReward(MonthCardType card) {
    return StateOf(card) == ClaimState::Claimable;
}

bool CanGetReward() {
    if (IsBuyMonthCard(AdMonthCar)) return CanGetReward(AdMonthCar) || CanGetReward(AgentCar) || CanGetReward(SpeedCar);
    return CanGetReward(NewAdMonthCard) || CanGetReward(NewSpeedAgentCard);
}

void Unlock(MonthCardType card, DateTime pressed) {
    UIHelper::ExtendCard(PlayerData().*TermsOf(card).end, pressed);
    SaveManager::Instance().SaveData();
}

bool Claim(MonthCardType card) {
    if (!CanGetReward(card)) return false;
    // Stamped and saved ahead of the payout, so that from here on the card counts as Claimed and a
    // second call pays nothing.
    PlayerData().*TermsOf(card).lastClaim = Calendar::Now().ToString();
    SaveManager& manager = SaveManager::Instance();
    manager.SaveData();
    manager.TryChangeDimonds(DailyRewardOf(card).dimond);
    manager.TryChangeGolds(DailyRewardOf(card).gold);
    return true;
}

}  // namespace Ember::Game::UINS::MonthCardHelper
