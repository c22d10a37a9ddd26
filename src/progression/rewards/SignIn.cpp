/*
 * Tracks the sign-in with two saved values, the last day claimed and the time of that claim, so
 * that days are claimed in order and one per calendar day. Claim turns the day's rewards into
 * entries, records the claim and then hands them out.
 */
#include "progression/rewards/SignIn.h"

#include "core/save/SaveManager.h"
#include "progression/Grants.h"

namespace Ember::Game::UINS::SignIn {

using SaveNS::PlayerData;

bool IsNextDay() {
    return !IsToday(PlayerData().sevenSignTime);
}

// With day 3 claimed yesterday, days 1 to 3 are Claimed, 4 is Claimable and 5 to 7 are Locked.
// Once 4 is claimed, 5 stays Locked until tomorrow.
ClaimState StateOf(int day) {
    const int lastClaimed = PlayerData().sevenSignDay;
    if (day <= lastClaimed) return ClaimState::Claimed;
    return day - 1 == lastClaimed && IsNextDay() ? ClaimState::Claimable : ClaimState::Locked;
}

bool HasClaimable() {
    return PlayerData().sevenSignDay < dayCount && IsNextDay();
}

bool Claim(const SevenSignData& day) {
    if (StateOf(day.Day) != ClaimState::Claimable) return false;

    std::vector<RewardEntry> entries;
    for (const SiginDayReward& reward : day.RewardList) {
        if (reward.rewardType == RewardType::Property || reward.rewardType == RewardType::EquipFrameDrop) continue;
        entries.push_back(RewardEntry::From(reward));
        // A sign-in day gives its slot as the reward's value.
        if (reward.rewardType == RewardType::SkillPos && reward.skillPos == 0)
            entries.back().number = reward.rewardValue;
    }
    PlayerData().sevenSignDay = day.Day;
    PlayerData().sevenSignTime = Calendar::Now().ToString();
    UIHelper::GetReward(entries);
    return true;
}

}  // namespace Ember::Game::UINS::SignIn
