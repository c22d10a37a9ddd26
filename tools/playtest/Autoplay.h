#pragma once

#include <string_view>

namespace Ember::Playtest {

class Driver;

/// A run and its hero are there, and no window holds them up.
bool IsRiding();

/// Plays the battle as a fair player would, through input alone and without adverts, for that many seconds of riding:
/// the time spent in windows does not count. It returns early at the run-over panel.
/// With a `goal` it returns as soon as that widget is shown, and fails if that never happens.
void Autoplay(Driver& driver, float seconds, std::string_view goal = {});

/// The same, by a player who never touches the joystick.
void StandStill(Driver& driver, float seconds);

}  // namespace Ember::Playtest
