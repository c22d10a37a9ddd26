/*
 * Opens the one SDL window with an OpenGL ES 3 context, and converts positions in it to the game's
 * screen. `Open` starts SDL's video, then creates the window, the context and the graphics device;
 * `Close` takes them down in reverse and also cleans up after an opening that failed. `Measure`
 * stores the window's size both in desktop units and in pixels. The conversions work from these
 * stored sizes, so it has to run again after each change.
 */
#include "engine/platform/Window.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Require.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace Ember {
namespace {

constexpr Int2 widestShape{3, 4};
constexpr Int2 smallestWindow{180, 320};

Window* current = nullptr;

// SDL's own words go to the log only; the exception carries the advice for the player.
[[noreturn]] void Refuse(const char* advice) {
    Log::Info("SDL: {}", SDL_GetError());
    throw std::runtime_error(advice);
}

/// Where SDL finds no display it falls back to a driver that shows nothing, unasked.
bool FellBackToNoDisplay() {
    // A driver that was named by the hint was asked for, as `StartVideo` does for a hidden window,
    // and is no fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

void StartVideo(bool hidden) {
    if (hidden) {
        // SDL reads this hint when video starts, so it must be set before. The override priority
        // also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a touch would arrive a second time as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
        Refuse("There is no display to open a window on: start the game from a desktop, or set DISPLAY.");
    }
}

/// A window taller than the desktop would hide its own buttons, so it shrinks to fit and keeps its shape.
Int2 FitToDesktop(Int2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.y <= usable.h) return size;
    // 540x960 on a desktop with 720 usable rows becomes 540 * 720 / 960 = 405 wide and 720 high.
    return {size.x * usable.h / size.y, usable.h};
}

}  // namespace

Window::Window(const Settings& settings) : hidden(settings.hidden) {
    Require(!current, "only one window is open");
    // No destructor runs for an object whose constructor throws, so a failed opening has to be
    // closed by hand. `current` is set only after success, which leaves a later attempt free to
    // open a window.
    try {
        Open(settings);
    } catch (...) {
        Close();
        throw;
    }
    current = this;
}

Window::~Window() {
    current = nullptr;
    Close();
}

void Window::Open(const Settings& settings) {
    StartVideo(hidden);
    // SDL applies these attributes when it creates the window and the context, so they have to
    // come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Int2 size = FitToDesktop(settings.size);
    const Uint32 flags = hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    handle = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (handle) context = SDL_GL_CreateContext(handle);
    // `context` is still null if the window itself failed, so one check covers both.
    if (!context) Refuse("OpenGL ES 3 is not available: install your graphics driver, or Mesa's (libgl1-mesa-dri).");

    SDL_SetWindowMinimumSize(handle, smallestWindow.x, smallestWindow.y);
    // Late frames are shown at once where the driver can do that, rather than a whole refresh later.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    device = std::make_unique<GraphicsDevice>();
    Measure();
}

void Window::Close() {
    // The device goes while its context still exists, and the context before its window. The
    // checks cover an opening that stopped half-way.
    device.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (handle) SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return current;
}

Int2 Window::ScreenSizeIn(Int2 windowPixels) {
    // 1920x1080 allows a width of 1080 * 3 / 4 = 810, so the screen is 810x1080. 540x960 would
    // allow 720, so it is filled whole.
    return {std::min(windowPixels.x, windowPixels.y * widestShape.x / widestShape.y), windowPixels.y};
}

void Window::Measure() {
    SDL_GetWindowSize(handle, &points.x, &points.y);
    SDL_GL_GetDrawableSize(handle, &pixels.x, &pixels.y);
    if (!hidden) Screen::SetSize(ScreenSizeIn(pixels));
}

Int2 Window::ScreenCorner() const {
    // In a window of 1920x1080 this is ((1920 - 810) / 2, 0) = (555, 0).
    return (pixels - ScreenSizeIn(pixels)) / 2;
}

Vec2 Window::FractionToScreen(Vec2 fraction) const {
    // The fraction counts from the top and the screen from the bottom, so y is turned over. In a
    // window of 1920x1080, (0.5, 0.5) becomes (960, 540) - (555, 0) = (405, 540). Over a side bar,
    // x comes out below 0 or beyond the screen's width.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2(ScreenCorner());
}

Vec2 Window::PointToScreen(Vec2 point) const {
    return FractionToScreen(point / Vec2(points));
}

void Window::Present() {
    SDL_GL_SwapWindow(handle);
}

}  // namespace Ember
