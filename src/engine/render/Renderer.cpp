/*
 * Composes each picture in a fixed order: scenery, early passes, opaque renderers, late passes,
 * transparent renderers, then the overlay. The window and the bitmap capture share `DrawFrame` and
 * differ in target and corner. Stages and passes refill two shared buffers, each of which is drawn
 * before it is cleared for the next use.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/base/Require.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/WorldRenderer.h"

namespace Ember::Renderer {
namespace {

/// Behind everything where there is no camera, and in the side bars.
constexpr Color emptyColor = Color::Hex(0x17101f);

std::function<Overlay()> paintOverlay;
std::vector<Handle<RenderFeature>> features;

// Kept from frame to frame for their storage.
QuadList worldQuads;
RenderCommandBuffer passCommands;

void DrawStage(GraphicsDevice& device, std::span<const WorldRenderer* const> renderers, WorldRenderer::Stage stage) {
    worldQuads.Clear();
    // The filter keeps the drawing order within the stage, and `QuadList` merges only neighbours,
    // so that order also decides how many batches result.
    for (const WorldRenderer* renderer : renderers) {
        if (renderer->DrawStage() == stage) renderer->Paint(worldQuads);
    }
    device.Draw(worldQuads);
}

void DrawPasses(GraphicsDevice& device, std::span<RenderPass* const> passes, RenderPassEvent event) {
    for (RenderPass* pass : passes) {
        if (pass->event != event) continue;
        // Each pass gets a buffer and a draw of its own, so sorting by depth never mixes the
        // instances of two passes.
        passCommands.Clear();
        pass->Execute(passCommands);
        device.Draw(passCommands);
    }
}

void DrawWorld(GraphicsDevice& device, const Camera& camera) {
    // Gathered once and walked for both events, so the pointers must stay good until the last
    // stage is drawn.
    std::vector<RenderPass*> passes;
    for (const auto& feature : features) {
        if (feature) feature->AddRenderPasses(passes);
    }
    const auto renderers = WorldRenderer::InDrawingOrder();

    device.SetView(camera.ViewRect());
    DrawStage(device, renderers, WorldRenderer::Stage::Scenery);
    DrawPasses(device, passes, RenderPassEvent::BeforeOpaques);
    DrawStage(device, renderers, WorldRenderer::Stage::Opaque);
    DrawPasses(device, passes, RenderPassEvent::BeforeTransparents);
    DrawStage(device, renderers, WorldRenderer::Stage::Transparent);
}

void DrawOverlay(GraphicsDevice& device) {
    const Overlay overlay = paintOverlay();
    // The view spans the screen in pixels with its origin at the lower left, which is the space
    // the overlay's quads are given in.
    device.SetView({Vec2(0), Screen::Size()}, overlay.canvasScale);
    device.Draw(overlay.quads);
}

void DrawFrame(GraphicsDevice& device, Int2 corner) {
    const Camera* camera = Camera::Main();
    // With no camera the world is skipped, but the picture is still cleared and the overlay still
    // painted.
    device.BeginFrame(corner, Screen::Size(), camera ? camera->backgroundColor : emptyColor, emptyColor);
    if (camera) Log::Guard(typeid(Camera), [&] { DrawWorld(device, *camera); });
    if (paintOverlay) Log::Guard(typeid(Overlay), [&] { DrawOverlay(device); });
}

}  // namespace

void SetOverlay(std::function<Overlay()> paint) {
    paintOverlay = std::move(paint);
}

void AddFeature(RenderFeature& feature) {
    // Dead features are skipped while drawing and removed only here. Nothing checks for
    // duplicates: a feature added twice runs its passes twice.
    std::erase_if(features, [](const auto& handle) { return !handle; });
    features.emplace_back(feature);
}

void RenderFrame() {
    Window* window = Window::Current();
    Require(window, "a window is open");
    DrawFrame(window->Device(), window->ScreenCorner());
}

void WarmUpShaders() {
    if (Window* window = Window::Current()) window->Device().CompileAllShaders();
}

Bitmap Capture() {
    // It stays open, so that the next picture finds its textures ready.
    if (!Window::Current()) new Window({.hidden = true});
    // The new window's pointer was not kept, so this relies on its constructor having made it the
    // current one.
    GraphicsDevice& device = Window::Current()->Device();
    return device.DrawToBitmap(Screen::Size(), [&] { DrawFrame(device, Int2(0)); });
}

void SaveScreenshot(const std::filesystem::path& pngFile) {
    Capture().WritePng(pngFile);
}

}  // namespace Ember::Renderer
