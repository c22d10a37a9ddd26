/*
 * Steps the game at a fixed sixtieth of a second a frame and turns trouble into a thrown
 * `Failure`. The log observer merely records a fault under a mutex; RunFrames looks at that record
 * once the frame has returned, and throws from there. RunSeconds and RunUntil go through
 * RunFrames, so the same checks hold for them.
 */
#include "playtest/Driver.h"

#include <cmath>

#include "engine/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "localization/Strings.h"
#include "playtest/Script.h"
#include "playtest/WidgetNames.h"

namespace Ember::Playtest {
namespace {

/// Reading every label costs more than a quiet frame does, and no text is meant to be read faster than this.
constexpr int framesBetweenTextChecks = 10;

void CheckTexts() {
    for (const PlacedGraphic& placed : Canvas::PlaceAll()) {
        const auto* label = dynamic_cast<const Label*>(placed.graphic);
        if (label && placed.alpha > 0 && Strings::ShowsLookupError(label->GetText())) {
            throw Failure("{} shows a missing text: \"{}\"", PathOf(label->Owner()), label->GetText());
        }
    }
}

}  // namespace

Driver::Driver(std::ostream& output) : output(output) {
    Log::SetObserver([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(faultMutex);
        if (level == Log::Level::Fault && !firstFault) firstFault = line;
    });
}

Driver::~Driver() {
    Log::SetObserver(nullptr);
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const auto frame = [] { RunFrame(1.f / framesPerSecond); };
        if (frameWrapper) {
            frameWrapper(frame);
        } else {
            frame();
        }
        CheckFaults();
        // Goes by the game's own frame number, not by `i`: RunUntil asks for one frame at a time,
        // and `i` would be 0 in all of them.
        if (Time().frameCount % framesBetweenTextChecks == 0) CheckTexts();
    }
}

void Driver::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

bool Driver::RunUntil(FunctionRef<bool()> condition) {
    for (int frame = 0; !condition(); ++frame) {
        // Gives up after 60 * 60 = 3600 frames, with the condition tested once more after the
        // last.
        if (frame == patienceSeconds * framesPerSecond) return false;
        RunFrames();
    }
    return true;
}

void Driver::CheckHealth() {
    CheckFaults();
    CheckTexts();
}

void Driver::CheckFaults() {
    const std::scoped_lock lock(faultMutex);
    // Nothing clears the fault, so later checks throw it again.
    if (firstFault) throw Failure("the game logged a fault: {}", *firstFault);
}

}  // namespace Ember::Playtest
