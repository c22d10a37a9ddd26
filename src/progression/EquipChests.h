#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/data/EquipData.h"
#include "core/data/Reward.h"
#include "engine/math/Random.h"

namespace Ember::Game::UINS {

/// Some pieces towards one wearable equipment.
struct EquipPieces {
    const EquipData* equip = nullptr;  ///< Null for none.
    int pieces = 0;
};

/// What one chest held, in the order of its draws. An equipment may come up more than once.
using RolledChest = std::vector<EquipPieces>;

enum class EquipChest { Silver, Gold };

namespace UIHelper {

/// The four tiers of a draw.
inline constexpr std::array equipChestWeight{1800, 180, 18, 2};
inline constexpr std::array equipFrameNumber{1, 3, 6, 12};

constexpr int DrawsOf(EquipChest chest) {
    return chest == EquipChest::Gold ? 3 : 1;
}

/// Draws among the owned equipment that can still be raised, or among all when there is none. The save is untouched.
RolledChest OpenEquipChes(int rewardNumber, Random& random = Random::Global());
/// Adds the pieces to the save; the caller saves.
void CreditPieces(std::span<const EquipPieces> drawn);
/// Takes one held chest of that kind, rolls and credits it; the caller saves. Empty when none is held.
RolledChest OpenHeldChest(EquipChest chest);
/// The kind to open next: gold while there is one.
EquipChest BestHeldChest();

/// What a piece drop in a run yields: nothing when no candidate may drop, or the pick is at its last level.
EquipPieces GetDropChset(std::span<const equipStruct> equipList, Random& random = Random::Global());

}  // namespace UIHelper
}  // namespace Ember::Game::UINS
