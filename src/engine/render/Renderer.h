#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/Bitmap.h"
#include "engine/render/QuadList.h"

namespace Ember {
class RenderFeature;
}

/// Draws the frame: what the main camera sees, then the overlay. Main thread only.
namespace Ember::Renderer {

/// Quads that lie over the world. Their positions are in pixels from the screen's lower left corner.
struct Overlay {
    const QuadList& quads;
    float canvasScale;  ///< Pixels to the canvas unit in which materials are given places.
};

/// Asked once for each picture that is drawn, and not at all in frames that nobody looks at.
void SetOverlay(std::function<Overlay()> paint);

/// Runs the feature's passes in every frame that has a camera, for as long as the feature lives.
void AddFeature(RenderFeature& feature);

/// Draws into the open `Window`.
void RenderFrame();

/// Compiles every shader now, so that no frame stalls on one later. Does nothing without a window.
void WarmUpShaders();

/// Draws a frame of `Screen::Size()` and reads it back. Without a window it opens one that nobody sees.
Bitmap Capture();
/// Throws `std::runtime_error` when the file cannot be written.
void SaveScreenshot(const std::filesystem::path& pngFile);

}  // namespace Ember::Renderer
