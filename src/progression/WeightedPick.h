#pragma once

#include <span>

#include "engine/math/Random.h"

namespace Ember::Game::UINS::UIHelper {

/// An index into `weights`, or -1 when there are none. The first wins once more than its weight, the last once less.
int GetRandomIndexLinear(std::span<const int> weights, Random& random = Random::Global());

}  // namespace Ember::Game::UINS::UIHelper
