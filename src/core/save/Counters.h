#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace Ember::Game {

/// Adds to a counter of the save, stopping at the ends of its range: a stored value may be anything.
template <std::integral Counter>
void AddCapped(Counter& counter, std::type_identity_t<Counter> amount) {
    using Limits = std::numeric_limits<Counter>;
    if (__builtin_add_overflow(counter, amount, &counter)) counter = amount > 0 ? Limits::max() : Limits::min();
}

}  // namespace Ember::Game
