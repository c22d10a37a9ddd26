#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Ember::Game::UINS {

/// Adds to a counter of the save, stopping at the ends of its range: a stored value may be anything.
inline void AddCapped(int& counter, int amount) {
    using Limits = std::numeric_limits<int>;
    counter = static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, Limits::min(), Limits::max()));
}

}  // namespace Ember::Game::UINS
