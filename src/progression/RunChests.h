#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "progression/OwnedItems.h"

// What a chest picked up in a run holds. Rolling changes nothing: the caller grants what it shows.

namespace Ember::Game::UINS {

enum class ChestRank { Copper = 1, Silver, Gold };

/// 1, 3 or 5.
constexpr int RewardCount(ChestRank rank) {
    return 2 * static_cast<int>(rank) - 1;
}

/// One up; gold stays gold.
constexpr ChestRank Raised(ChestRank rank) {
    return rank == ChestRank::Copper ? ChestRank::Silver : ChestRank::Gold;
}

/// A level of an item, or else an amount of gold or diamonds.
struct ChestReward {
    const ItemData* item = nullptr;
    bool isGold = false;
    int gold = 0;  ///< The amount, of diamonds too.
    bool isNew = false;

    bool operator==(const ChestReward&) const = default;
};

/// Climbs from `loaclLevel` while its luck holds. Each step has the chance of the design's second chest, times
/// 1 + `luck`.
ChestRank RandomChest(ChestRank loaclLevel, float luck, Random& random = Random::Global());

/// Each reward is the next level of something held, which may be raised again by a later one; or gold, once
/// nothing can be raised.
std::vector<ChestReward> RandomWeaponAndSkillCount(OwnedItems haveItem, int count, Random& random = Random::Global());

/// The gift edition's: before it falls back on gold or diamonds, it gives new items.
std::vector<ChestReward> RandomWeaponAndSkillAfricaCount(OwnedItems haveItem, int count,
                                                         Random& random = Random::Global());

}  // namespace Ember::Game::UINS
