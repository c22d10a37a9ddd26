#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace Ember {

class GraphicsDevice;

/// The one window, with its GL context. While it shows, it keeps `Screen::Size()` in step with its own.
class Window {
public:
    struct Settings {
        std::string title;
        Int2 size{540, 960};  ///< In the desktop's units, which a dense display fills with more pixels.
        /// Only a context to draw with: it needs no display and leaves the screen's size alone.
        bool hidden = false;
    };

    /// Throws `std::runtime_error` with a sentence that tells the player what to do.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null while none is open.
    static Window* Current();

    /// The part of a window of that many pixels that the game fills. The rest is side bars.
    static Int2 ScreenSizeIn(Int2 windowPixels);

    bool IsHidden() const { return hidden; }
    GraphicsDevice& Device() { return *device; }

    /// Takes up a change of size or of pixel density.
    void Measure();
    /// The screen's lower left corner, in the window's pixels.
    Int2 ScreenCorner() const;
    /// From fractions of the window, counted from its upper left, to the screen's pixels.
    Vec2 FractionToScreen(Vec2 fraction) const;
    /// The same from the desktop's units, in which the mouse moves.
    Vec2 PointToScreen(Vec2 point) const;

    /// Shows what has been drawn.
    void Present();

private:
    void Open(const Settings& settings);
    void Close();

    SDL_Window* handle = nullptr;
    void* context = nullptr;
    std::unique_ptr<GraphicsDevice> device;
    bool hidden;
    Int2 points{1};
    Int2 pixels{1};
};

}  // namespace Ember
