/*
 * Turns script commands into touches, steering and key presses, and runs frames for the game to
 * answer them. A tap looks up the shown widget, finds the pixel at its centre, asks the canvas
 * which graphic takes a touch there, and checks that this belongs to the widget and accepts taps.
 * Swipes share the landing but skip the tap checks, since what is dragged need not be tappable.
 * What cannot be touched throws `Failure`, which TryTap turns into false for `page-through` to
 * stop on.
 */
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Tapper.h"
#include "playtest/Touch.h"
#include "playtest/WidgetNames.h"

namespace Ember::Playtest {
namespace {

/// How a finger crosses the screen, in frames.
struct Stroke {
    int moving;
    int resting;
};
/// Rests before it lifts, so that nothing coasts on.
constexpr Stroke steadyDrag{15, 20};
constexpr Stroke flick{6, 0};

Vec2 ReadVector(Arguments& arguments) {
    // Braces evaluate from left to right, so the first number read is x; the arguments of a plain
    // call would have no such order.
    return {arguments.Number(), arguments.Number()};
}

/// Where a finger lands on a widget, and what takes the touch there.
struct Landing {
    Vec2 pixel;
    float pixelScale;
    SceneObject& touched;
};

Landing LandOn(const SceneObject& widget, std::string_view path) {
    const auto* transform = widget.Get<RectTransform>();
    const auto* canvas = widget.GetInParents<Canvas>();
    if (!transform || !canvas) throw Failure("{} is not on a canvas", path);

    const Vec2 pixel = transform->CanvasBounds().Centre() * canvas->Scale();
    const Graphic* graphic = Canvas::Pick(pixel);
    if (!graphic) throw Failure("nothing takes a touch on the centre of {}", path);
    SceneObject& touched = graphic->Owner();
    // Kinship in either direction will do: a picture inside the widget may take the touch, or a
    // parent may take it for the widget. Anything else is in the way.
    if (!touched.IsSelfOrBelow(widget) && !widget.IsSelfOrBelow(touched)) {
        throw Failure("{} is covered by {}", path, PathOf(touched));
    }
    return {pixel, canvas->Scale(), touched};
}

/// A touch that falls through a button to the backdrop behind it has missed.
void CheckTakesTap(const SceneObject& widget, const SceneObject& touched, std::string_view path) {
    const auto* control = touched.GetInParents<Control>();
    if (widget.Get<Control>() && !touched.IsSelfOrBelow(widget)) throw Failure("touches pass through {}", path);
    if (control && !control->IsUsable()) throw Failure("{} is not interactable", path);
    if (!touched.GetInParents<ClickHandler>() && !touched.GetInParents<PressHandler>()) {
        throw Failure("{} does not take taps", path);
    }
}

Vec2 AimAt(std::string_view path) {
    const SceneObject& widget = GetShownWidget(path);
    const Landing landing = LandOn(widget, path);
    CheckTakesTap(widget, landing.touched, path);
    return landing.pixel;
}

void TapAt(Driver& driver, Vec2 pixel) {
    // Within one frame, so that a moving widget cannot slip from under the finger.
    Input::PointerDown(pixel);
    Input::PointerUp(pixel);
    driver.RunFrames(2);
}

/// Twice within one frame and once more just after, on whatever lies there by then.
void DoubleTap(Driver& driver, Arguments& arguments) {
    const Vec2 pixel = AimAt(arguments.Word());
    // No frame runs between this pair and the one in the first TapAt, which puts both taps into
    // one frame. The pixel is not aimed again for the later taps, as the first may have closed the
    // widget.
    Input::PointerDown(pixel);
    Input::PointerUp(pixel);
    TapAt(driver, pixel);
    TapAt(driver, pixel);
}

/// Pages on for as long as the widget takes taps.
void TapThrough(Driver& driver, Arguments& arguments) {
    constexpr int mostPages = 50;
    const std::string path = arguments.Word();
    // Tap and not TryTap, so that a widget that cannot be tapped even once is a failure. With this
    // one counted, fifty taps may land; a fifty-first throws.
    Tap(driver, path);
    for (int page = 1; TryTap(driver, path); ++page) {
        if (page == mostPages) throw Failure("{} has no last page", path);
    }
}

Command Swipe(Stroke stroke) {
    return [stroke](Driver& driver, Arguments& arguments) {
        const std::string path = arguments.Word();
        const Landing landing = LandOn(GetShownWidget(path), path);
        // The script gives the distance in canvas units: 100 at a scale of 2 is 200 pixels.
        const Vec2 end = landing.pixel + ReadVector(arguments) * landing.pixelScale;

        Input::PointerDown(landing.pixel);
        // Counts from 1 because the finger is already down at the start; the last step, 15 / 15
        // for a steady drag, lies exactly on the end.
        for (int frame = 1; frame <= stroke.moving; ++frame) {
            Input::PointerMove(glm::mix(landing.pixel, end, static_cast<float>(frame) / stroke.moving));
            driver.RunFrames();
        }
        // A flick rests for 0 frames and lifts straight after its last move.
        driver.RunFrames(stroke.resting);
        Input::PointerUp(end);
        driver.RunFrames();
    };
}

void Back(Driver& driver, Arguments&) {
    Input::KeyDown(Key::Back);
    Input::KeyUp(Key::Back);
    driver.RunFrames(2);
}

}  // namespace

void Tap(Driver& driver, std::string_view path) {
    TapAt(driver, AimAt(path));
}

bool TryTap(Driver& driver, std::string_view path) {
    Vec2 pixel;
    // Covers the aiming alone. A `Failure` from the frames that TapAt runs, such as a logged
    // fault, must still get out and not pass for a missed tap.
    try {
        pixel = AimAt(path);
    } catch (const Failure&) {
        return false;
    }
    TapAt(driver, pixel);
    return true;
}

void AddInputCommands(CommandTable& commands) {
    commands["wait"] = [](Driver& driver, Arguments& arguments) { driver.RunSeconds(arguments.Number()); };
    commands["tap"] = [](Driver& driver, Arguments& arguments) { Tap(driver, arguments.Word()); };
    commands["double-tap"] = DoubleTap;
    commands["page-through"] = TapThrough;
    commands["drag"] = Swipe(steadyDrag);
    commands["flick"] = Swipe(flick);
    commands["move"] = [](Driver&, Arguments& arguments) { Input::Steer(ReadVector(arguments)); };
    commands["back"] = Back;
    commands["tap-at-random"] = [](Driver& driver, Arguments& arguments) {
        // The last argument is drawn from the global generator, so seeding that beforehand makes
        // it repeatable.
        TapAtRandom(driver, static_cast<int>(arguments.Number()), Random::Global().NextUInt());
    };
}

}  // namespace Ember::Playtest
