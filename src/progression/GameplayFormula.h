#pragma once

#include <cstdint>

namespace Ember::GameplayFormula {

/// Health does not grow with the level.
constexpr float CalculateMaxHP(float baseHP, int /*level*/) {
    return baseHP;
}

/// The experience that takes the hero from `level` to the next.
constexpr uint64_t CalculateMaxExp(int level) {
    return static_cast<uint64_t>(int64_t{level} * (level + 5));
}

/// Every power-up level bought so far, of whichever stat, adds a tenth of the base price.
constexpr int GetUpgradePrice(int basePrice, int upgradeCount) {
    return static_cast<int>((static_cast<float>(upgradeCount) * 0.1f + 1) * static_cast<float>(basePrice));
}

}  // namespace Ember::GameplayFormula
