/*
 * Drives the program from one loop on top of SDL. Each pass waits for the frame to be due, hands
 * the queued events to `Input`, `Application` or the window, then runs, draws and presents a
 * frame. Events come before the frame, so it sees the newest input. In the background the loop
 * only waits for events, and `FramePacer` starts afresh so that the pause does not count as frame
 * time.
 */
#include "engine/platform/MainLoop.h"

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace Ember {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Takes the place of a finger's id, so that the mouse's presses, moves and releases belong to one
// pointer.
constexpr int64_t mouseId = -1;
// The longest sleep in the background before the loop looks again at whether to quit; an event
// ends it sooner.
constexpr int backgroundPollMilliseconds = 200;

/// Spaces frames evenly, where the display's refresh does not do so already.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    float Wait(int framesPerSecond) {
        // At 60 frames per second this is about 16.7 ms.
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) / framesPerSecond;
        // A late frame is not made up for with a burst of early ones.
        due = std::max(due + period, SteadyClock::now());
        std::this_thread::sleep_until(due);
        const auto now = SteadyClock::now();
        // Measures from wake-up to wake-up, so oversleeping is counted in the frame's length.
        // `exchange` stores the new time while yielding the old one.
        return std::chrono::duration<float>(now - std::exchange(last, now)).count();
    }

private:
    SteadyClock::time_point last = SteadyClock::now();
    // Initialised from `last`, so it must stay declared after it.
    SteadyClock::time_point due = last;
};

// Goes by the key's place on the keyboard and not by its letter, so W, A, S and D keep their shape
// on other layouts. Keys without an entry are ignored.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        default: return std::nullopt;
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyAt(event.keysym.scancode);
    // The system repeats a key that is held down. Only Backspace lets the repeats through, so
    // holding it goes on deleting.
    if (!key || (event.repeat && key != Key::Backspace)) return;
    (event.state == SDL_PRESSED ? Input::KeyDown : Input::KeyUp)(*key);
}

void OnMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 pixel = window.PointToScreen({event.x, event.y});
    (event.state == SDL_PRESSED ? Input::PointerDown : Input::PointerUp)(pixel, mouseId);
}

void OnWheel(const SDL_MouseWheelEvent& event, const Window& window) {
    Int2 point;
    // The position is asked for separately, and converted to screen pixels like that of the other
    // mouse events.
    SDL_GetMouseState(&point.x, &point.y);
    Input::Wheel(window.PointToScreen(point), event.preciseY);
}

void OnFinger(const SDL_TouchFingerEvent& event, const Window& window, void (*feed)(Vec2, int64_t)) {
    // SDL gives touches as fractions of the window from 0 to 1, unlike the mouse, hence the other
    // conversion.
    feed(window.FractionToScreen({event.x, event.y}), event.fingerId);
}

void OnWindow(const SDL_WindowEvent& event, Window& window) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return window.Measure();
        // A key or button let go while another window has the focus may not be reported here, and
        // would otherwise seem held.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::ReleaseAll();
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(false);
        default: return;
    }
}

void Dispatch(const SDL_Event& event, Window& window) {
    switch (event.type) {
        case SDL_QUIT:  // Also how SDL reports SIGTERM and SIGINT.
        case SDL_APP_TERMINATING: return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND: return Application::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::SetPaused(false);
        case SDL_WINDOWEVENT: return OnWindow(event.window, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        // Text arrives apart from key presses, already composed by the system's layout or input
        // method.
        case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button, window);
        case SDL_MOUSEMOTION:
            return Input::PointerMove(window.PointToScreen({event.motion.x, event.motion.y}), mouseId);
        case SDL_MOUSEWHEEL: return OnWheel(event.wheel, window);
        case SDL_FINGERDOWN: return OnFinger(event.tfinger, window, Input::PointerDown);
        case SDL_FINGERMOTION: return OnFinger(event.tfinger, window, Input::PointerMove);
        case SDL_FINGERUP: return OnFinger(event.tfinger, window, Input::PointerUp);
        default: return;
    }
}

void SwitchTextEntry(bool open) {
    // Calls SDL only on a change, as this runs with every frame.
    if (open != static_cast<bool>(SDL_IsTextInputActive())) (open ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

void RunMainLoop(Window& window) {
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        if (Application::IsInBackground()) {
            // With a null event SDL leaves what arrived in the queue, so the polling below still
            // dispatches it.
            SDL_WaitEventTimeout(nullptr, backgroundPollMilliseconds);
            pacer = {};
        }
        const float seconds = pacer.Wait(Application::TargetFrameRate());
        for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, window);
        // One of the events just handled may have sent the game to the background. Going back to
        // the top then skips the frame and also checks for quitting.
        if (Application::IsInBackground()) continue;

        RunFrame(seconds);
        // Comes after the frame, so that a text field opened or closed in it takes effect at once.
        SwitchTextEntry(Input::IsTextAskedFor());
        Renderer::RenderFrame();
        window.Present();
    }
    // However the game was ended, it hears that it is going away, as when it goes to the background.
    Application::SetPaused(true);
}

}  // namespace Ember
