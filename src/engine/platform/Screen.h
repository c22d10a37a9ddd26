#pragma once

#include "engine/math/Math.h"

namespace Ember::Screen {

/// The pixels that the game draws into: the window without its side bars. Positions count from the lower left.
Int2 Size();
void SetSize(Int2 pixels);

}  // namespace Ember::Screen
