#pragma once

#include "progression/rewards/Today.h"

namespace Ember::Game::UINS {

enum class MonthCardType { AdMonthCar, AgentCar, SpeedCar, NewAdMonthCard, NewSpeedAgentCard };

/// While a card is active it pays once each local day, to a player who comes for it.
namespace MonthCardHelper {

struct DailyReward {
    int dimond;
    int gold;
};
DailyReward DailyRewardOf(MonthCardType card);

bool IsBuyMonthCard(MonthCardType card);
/// Whole days; 0 for the card that never ends, and for one that is not active.
int DaysLeft(MonthCardType card);
/// `Locked` while it is not active.
ClaimState StateOf(MonthCardType card);
bool CanGetReward(MonthCardType card);
/// The hall's red dot: of the first three cards once adverts are removed for good, else of the last two.
bool CanGetReward();

/// Adds 30 days to the card's end, or to `pressed` if that is later, and saves.
void Unlock(MonthCardType card, DateTime pressed);
/// False, with nothing changed, unless it is claimable.
bool Claim(MonthCardType card);

}  // namespace MonthCardHelper
}  // namespace Ember::Game::UINS
