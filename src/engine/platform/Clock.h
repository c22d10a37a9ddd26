#pragma once

namespace Ember {

/// The time of the frame being run, in seconds. It stands still during a frame.
struct FrameTime {
    float deltaTime = 0;          ///< Scaled by the time scale.
    float unscaledDeltaTime = 0;  ///< Runs on while the time scale is 0.
    double elapsedTime = 0;       ///< The sum of every `deltaTime` since launch.
    double unscaledTime = 0;      ///< The sum of every `unscaledDeltaTime` since launch.
    int frameCount = 0;
};

const FrameTime& Time();

namespace Clock {

/// A frame after a stall counts as no longer than this, so that nothing jumps.
inline constexpr float maxFrameSeconds = 0.1f;

/// Takes effect with the next frame.
void SetTimeScale(float scale);
float TimeScale();

/// Begins a frame `seconds` after the last. Only the frame loop calls this.
void Advance(float seconds);
/// Back to the moment of launch.
void Reset();

}  // namespace Clock
}  // namespace Ember
