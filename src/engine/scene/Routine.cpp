/*
 * Steps coroutines and supplies the waits they use. Awaiting a routine stores its `Step` as the
 * caller's `mayResume`, so stepping the outermost routine polls down the chain, and each caller
 * runs on once the one it awaits has ended. The waits are themselves routines.
 */
#include "engine/scene/Routine.h"

#include "engine/platform/Clock.h"

namespace Ember {
namespace {

/// Suspends until the routine is next stepped.
using Yield = std::suspend_always;

// Sums of frame times fall a hair short of round numbers.
constexpr double timeTolerance = 1e-5;

// The clock is a reference because it is read again after each suspension, so it must outlive the
// wait. Even 0 seconds waits for one frame.
Routine WaitOn(const double& clock, float seconds) {
    const double end = clock + seconds - timeTolerance;
    do {
        co_await NextFrame();
    } while (clock < end);
}

}  // namespace

bool Routine::Step() {
    promise_type& promise = frame.promise();
    if (frame.done()) return true;
    if (promise.mayResume && !promise.mayResume()) return false;
    // Cleared before resuming, as it refers to the awaited routine, which may be gone afterwards.
    // A new wait sets its own.
    promise.mayResume = nullptr;
    frame.resume();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return frame.done();
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await Yield{};
}

Routine NextFrame() {
    const int frame = Time().frameCount;
    while (Time().frameCount == frame) co_await Yield{};
}

Routine WaitForSeconds(float seconds) {
    return WaitOn(Time().elapsedTime, seconds);
}

Routine WaitForSecondsRealtime(float seconds) {
    return WaitOn(Time().unscaledTime, seconds);
}

}  // namespace Ember
