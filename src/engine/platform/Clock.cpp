/*
 * Keeps the current frame's time and the time scale, both changed between frames and read through
 * `Time()`.
 */
#include "engine/platform/Clock.h"

#include <algorithm>

namespace Ember {
namespace {

FrameTime now;
float timeScale = 1;

}  // namespace

const FrameTime& Time() {
    return now;
}

void Clock::SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.f);
}

float Clock::TimeScale() {
    return timeScale;
}

void Clock::Advance(float seconds) {
    // Clamping comes before scaling: a stall of 0.5 s at scale 2 gives an unscaled step of 0.1 and
    // a `deltaTime` of 0.2.
    now.unscaledDeltaTime = std::clamp(seconds, 0.f, maxFrameSeconds);
    now.deltaTime = now.unscaledDeltaTime * timeScale;
    now.unscaledTime += now.unscaledDeltaTime;
    now.elapsedTime += now.deltaTime;
    ++now.frameCount;
}

void Clock::Reset() {
    now = {};
    timeScale = 1;
}

}  // namespace Ember
