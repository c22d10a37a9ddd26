#pragma once

#include <string_view>

namespace Ember::Playtest {

class Driver;

/// Touches the widget's centre through real hit testing, and lets the game answer.
/// Throws `Failure` if it is hidden, covered or not interactable.
void Tap(Driver& driver, std::string_view path);
/// The same, but false instead of a failure.
bool TryTap(Driver& driver, std::string_view path);

}  // namespace Ember::Playtest
