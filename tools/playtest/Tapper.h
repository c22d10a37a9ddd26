#pragma once

#include <cstdint>

namespace Ember::Playtest {

class Driver;

/// Does that many things at random: taps, drags, the back key, trips to the background, jumps of the calendar. It
/// prefers the widgets that it has touched least, and so finds its way into every screen. One seed gives one sequence.
///
/// Besides what `Driver` watches for, it throws `Failure` on a screen that it cannot leave and when something that the
/// player owns wraps round. Ends by printing the panels that it saw.
void TapAtRandom(Driver& driver, int actions, uint32_t seed);

}  // namespace Ember::Playtest
