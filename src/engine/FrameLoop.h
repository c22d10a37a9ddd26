#pragma once

namespace Ember {

/// Runs one frame, `seconds` after the last, up to but not including its picture.
void RunFrame(float seconds);

/// Destroys every scene object and the default world, and puts the engine's services back to how they began.
void ResetEngine();

}  // namespace Ember
