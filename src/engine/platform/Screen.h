#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace Ember::Screen {

/// The pixels that the game draws into: the window without its side bars. Positions count from the lower left.
Int2 Size();
void SetSize(Int2 pixels);

/// Reads "540x960". Throws `std::runtime_error`, with a sentence for the user, at anything else.
Int2 ParseSize(std::string_view text);

}  // namespace Ember::Screen
