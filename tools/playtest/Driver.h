#pragma once

#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/FunctionRef.h"

namespace Ember::Playtest {

/// Runs the game's frames on a virtual clock and watches them. Whatever goes wrong throws `Failure`.
/// It is the log's observer for as long as it lives.
class Driver {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr int patienceSeconds = 60;

    explicit Driver(std::ostream& output);
    ~Driver();

    /// Where commands print.
    std::ostream& Output() { return output; }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds. False when patience ran out first.
    [[nodiscard]] bool RunUntil(FunctionRef<bool()> condition);

    /// No fault has been logged, and no label in sight shows a missing text.
    void CheckHealth();

    /// Runs every frame from now on in place of running it straight, until it is set to null. It must run the frame
    /// it is given once; it may time it, or draw after it.
    using FrameWrapper = std::function<void(FunctionRef<void()> frame)>;
    void WrapFrames(FrameWrapper wrapper) { frameWrapper = std::move(wrapper); }

private:
    void CheckFaults();

    std::ostream& output;
    std::mutex faultMutex;
    std::optional<std::string> firstFault;
    FrameWrapper frameWrapper;
};

}  // namespace Ember::Playtest
