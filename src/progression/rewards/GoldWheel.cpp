/*
 * Draws weighted prizes without putting them back: the constructor fixes the stake and lists every
 * prize, and Draw strikes off the winner and pays its multiple of the stake.
 */
#include "progression/rewards/GoldWheel.h"

#include <algorithm>
#include <numeric>

#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/WeightedPick.h"

namespace Ember::Game::UINS {
namespace {

constexpr int leastStake = 10;
// The stake times 10, the last and greatest multiple, must still fit an int, so it stops at
// 214748364.
constexpr int greatestStake = std::numeric_limits<int>::max() / GoldWheel::MultipleReward.back();

}  // namespace

GoldWheel::GoldWheel(int runGold)
    : stake(std::clamp(runGold, leastStake, greatestStake)), getAllGold(runGold), prizesLeft(weight.size()) {
    std::iota(prizesLeft.begin(), prizesLeft.end(), 0);
}

int GoldWheel::GoldOf(int prize) const {
    return stake * MultipleReward.at(prize);
}

std::optional<int> GoldWheel::Draw(bool costsSpin, Random& random) {
    if (prizesLeft.empty() || (costsSpin && adDoubleNumber <= 0)) return std::nullopt;
    std::vector<int> weightList;
    weightList.reserve(prizesLeft.size());
    for (const int prize : prizesLeft) weightList.push_back(weight[prize]);
    // The pick is a position in weightList, not a prize: with prizes 0 and 1 gone, position 0
    // means prize 2.
    const int prize = prizesLeft.at(UIHelper::GetRandomIndexLinear(weightList, random));

    std::erase(prizesLeft, prize);
    if (costsSpin) --adDoubleNumber;
    AddCapped(getAllGold, GoldOf(prize));
    SaveNS::SaveManager::Instance().TryChangeGolds(GoldOf(prize));
    return prize;
}

}  // namespace Ember::Game::UINS
