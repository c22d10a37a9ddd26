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
/// A damaged save's count could take it past the integers, or below nothing, which would pay the buyer.
constexpr int GetUpgradePrice(int basePrice, int upgradeCount) {
    constexpr float beyondLargest = 2147483648.f;  // 2^31, the first float that no int holds.
    const float price = (static_cast<float>(upgradeCount) * 0.1f + 1) * static_cast<float>(basePrice);
    if (!(price > 0)) return 0;
    return price < beyondLargest ? static_cast<int>(price) : INT32_MAX;
}

}  // namespace Ember::GameplayFormula
