#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Leaves the hall, behind the cover, for the run that `Stages::PrepareRun` has set up. `startBtn` takes no second
/// press. `loaded` runs once the battle has taken the hall's place.
void StartRun(Button& startBtn, std::function<void()> loaded = {});

}  // namespace Ember::Game::UINS
