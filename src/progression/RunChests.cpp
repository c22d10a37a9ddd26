/*
 * Rolls the rank of a chest and then its rewards. Both reward rolls take the held items by value
 * and raise levels in that copy, so each reward builds on the ones before it while the caller's
 * list stays as it was.
 */
#include "progression/RunChests.h"

#include <algorithm>
#include <array>

#include "core/data/GameDataSystem.h"
#include "progression/Offers.h"
#include "progression/WeightedPick.h"

namespace Ember::Game::UINS {
namespace {

constexpr ChestReward goldInstead{.isGold = true, .gold = 25};

// Matched by index with the rewards below. Of 200 in all, 100 stand for 10 gold, 80 for one
// diamond, 18 for two and 2 for five.
constexpr std::array rewardWeight{100, 80, 18, 2};
constexpr std::array<ChestReward, rewardWeight.size()> africaCurrency{
    {{.isGold = true, .gold = 10}, {.gold = 1}, {.gold = 2}, {.gold = 5}}};

float StepChance() {
    std::vector<float> chestProbability;
    for (const DropData* drop : GameData().GetAllCollectionData()) {
        if (drop->dropType == DropType::Chest) chestProbability.push_back(drop->chance);
    }
    // With fewer than two chest records the chance is 0, and no rank is ever gained.
    return chestProbability.size() > 1 ? chestProbability[1] : 0;
}

/// The level reached, or null when nothing can be raised.
const ItemData* RaiseOne(OwnedItems& haveItem, Random& random) {
    const int rootId = UIHelper::RandomWeaponAndSkillChest(haveItem, random);
    // An id that matches no held chain means that nothing could be raised.
    const auto owned = std::ranges::find(haveItem, rootId, &OwnedItem::rootId);
    return owned == haveItem.end() ? nullptr : owned->item = owned->item->nextItem;
}

}  // namespace

ChestRank RandomChest(ChestRank loaclLevel, float luck, Random& random) {
    // In percent: a chance of 0.2 with a luck of 0.5 gives about 30, so a roll of 20 climbs one
    // rank and a roll of 50 ends the climb.
    const float percent = (1 + luck) * StepChance() * 100;
    ChestRank rank = loaclLevel;
    while (rank != ChestRank::Gold && percent >= static_cast<float>(random.NextInt(1, 101))) rank = Raised(rank);
    return rank;
}

std::vector<ChestReward> RandomWeaponAndSkillCount(OwnedItems haveItem, int count, Random& random) {
    std::vector<ChestReward> rewards;
    while (std::ssize(rewards) < count) {
        const ItemData* raised = RaiseOne(haveItem, random);
        rewards.push_back(raised ? ChestReward{raised} : goldInstead);
    }
    return rewards;
}

std::vector<ChestReward> RandomWeaponAndSkillAfricaCount(OwnedItems haveItem, int count, Random& random) {
    std::vector<ChestReward> rewards;
    const ItemData* lastNew = nullptr;
    while (std::ssize(rewards) < count) {
        if (const ItemData* raised = RaiseOne(haveItem, random)) {
            // Further levels of the chain gained last still count as new. If that chain goes from
            // level 1 to 2 in this chest, both rewards are marked; once another new chain follows,
            // raising the first no longer is.
            rewards.push_back({.item = raised, .isNew = raised->GetRootItem() == lastNew});
        } else if (const ItemData* root = UIHelper::RandomNewSkillOrWeaponChest(haveItem, random)) {
            lastNew = root;
            // Joins the copy, so that the next round can raise it.
            haveItem.push_back({root->ID(), root});
            rewards.push_back({.item = root, .isNew = true});
        } else {
            rewards.push_back(africaCurrency.at(UIHelper::GetRandomIndexLinear(rewardWeight, random)));
        }
    }
    return rewards;
}

}  // namespace Ember::Game::UINS
