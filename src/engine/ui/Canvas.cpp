/*
 * Flattens the trees of the running canvases into one list of placed graphics, which serves both
 * drawing and touch. `PlaceTree` hands each active child a copy of its parent's placement, already
 * narrowed by the parent's components. `PaintAll` takes the list as drawn and paints from the
 * bottom up; `Pick` takes it at rest and searches from the top down. Enabling a canvas registers
 * it and installs the overlay callback that starts the painting.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPainter.h"

namespace Ember {
namespace {

// Holds bare pointers in the order of enabling; `OnDisable` must remove a canvas before it goes
// away.
std::vector<Canvas*> runningCanvases;

/// Touches are judged by where widgets rest, so that a button does not shrink from under the finger.
enum class Pose { AtRest, AsDrawn };

Mat4 ScaleAbout(Vec2 centre, float scale) {
    // The shift holds the centre still: at a scale of 0.9, a centre of 100 moves to 90 and the
    // shift of 10 brings it back.
    return Compose(Vec3(centre * (1 - scale), 0), noRotation, Vec3(scale));
}

/// Narrows what a widget inherits by one of its own components.
void Inherit(PlacedGraphic& place, const Component& component, Pose pose) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        // Nested groups multiply, so 0.5 within 0.5 gives 0.25.
        place.alpha *= std::clamp(group->alpha, 0.f, 1.f);
        // Once a group lets touches through, no group below it can stop them again.
        place.takesTouches &= group->blocksRaycasts;
    } else if (dynamic_cast<const Mask*>(&component)) {
        // The bounds are already cut by the inherited clip, so nested masks can only narrow it.
        place.clip = place.VisibleBounds();
    } else if (const auto* sort = dynamic_cast<const SortOverride*>(&component)) {
        // Replaces the inherited order rather than adding to it.
        place.order = sort->order;
    } else if (const auto* button = dynamic_cast<const Button*>(&component); button && pose == Pose::AsDrawn) {
        place.localToScreen *= ScaleAbout(place.rect.Centre(), button->SquashScale());
    }
}

void PlaceTree(const SceneObject& object, PlacedGraphic place, Pose pose, std::vector<PlacedGraphic>& placed) {
    if (const auto* transform = object.Get<RectTransform>()) {
        // Both calls need the parent's rectangle, so the matrix must be done before `rect` is
        // overwritten.
        place.localToScreen *= transform->LocalToParent(place.rect);
        place.rect = transform->LocalRectWithin(place.rect);
    }
    // Goes over all the components before any graphic is placed, so a mask or group also affects a
    // graphic listed ahead of it on the same object.
    for (const auto& component : object.Components()) {
        if (component->IsRunning()) Inherit(place, *component, pose);
    }
    for (const auto& component : object.Components()) {
        place.graphic = dynamic_cast<Graphic*>(component.get());
        if (!place.graphic || !component->IsRunning()) continue;
        placed.push_back(place);
        // Changes the stored copy alone; children must not inherit this graphic's `raycastTarget`.
        placed.back().takesTouches &= place.graphic->raycastTarget;
    }
    // Children come after their parent and later siblings after earlier ones, so they lie on top
    // at equal order.
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) PlaceTree(*child, place, pose, placed);
    }
}

std::vector<PlacedGraphic> PlaceCanvases(Pose pose) {
    std::vector<PlacedGraphic> placed;
    for (const Canvas* canvas : Canvas::All()) {
        // `rect` is in canvas units but `clip` in pixels. The members left out start as null and
        // 0.
        const PlacedGraphic screen{.rect = {Vec2(0), canvas->Size()},
                                   .localToScreen = ScaleAbout(Vec2(0), canvas->Scale()),
                                   .clip = {Vec2(0), Screen::Size()},
                                   .alpha = 1,
                                   .pixelScale = canvas->Scale(),
                                   .takesTouches = true};
        const auto first = std::ssize(placed);
        PlaceTree(canvas->Owner(), screen, pose, placed);
        // Sorts just this canvas's part, so an order cannot lift a graphic above a higher canvas.
        // Stability keeps the tree order among equals.
        std::ranges::stable_sort(placed.begin() + first, placed.end(), {}, &PlacedGraphic::order);
    }
    return placed;
}

Renderer::Overlay PaintOverlay() {
    static QuadList quads;  // Keeps its storage from frame to frame.
    quads.Clear();
    Canvas::PaintAll(quads);
    return {quads, runningCanvases.empty() ? 1 : runningCanvases.back()->Scale()};
}

}  // namespace

bool CanvasGroup::AllowsUseOf(const SceneObject& widget) {
    const auto* group = widget.Get<CanvasGroup>();
    // One forbidding group anywhere up the tree decides; a permissive group nearer the widget
    // cannot overrule it.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !widget.Parent() || AllowsUseOf(*widget.Parent());
}

Canvas& Canvas::Create(std::string name, int sortOrder) {
    Canvas& canvas = SceneObject::Create(std::move(name)).Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

void Canvas::Awake() {
    auto& transform = Owner().GetOrAdd<RectTransform>();
    transform.anchorMin = transform.sizeDelta = Vec2(0);
    transform.anchorMax = Vec2(1);
}

void Canvas::OnEnable() {
    runningCanvases.push_back(this);
    Renderer::SetOverlay(PaintOverlay);
}

void Canvas::OnDisable() {
    std::erase(runningCanvases, this);
}

float Canvas::Scale() const {
    const Vec2 fits = Vec2(Screen::Size()) / referenceSize;
    // A screen of 2160 by 2880 fits 2 and 1.5 times. Unset, the scale is 1.5 and the canvas 1440
    // by 1920; with a `matchHeight` of 0 it is 2, and the canvas 1080 by 1440.
    return matchHeight ? std::lerp(fits.x, fits.y, *matchHeight) : std::min(fits.x, fits.y);
}

Vec2 Canvas::Size() const {
    return Vec2(Screen::Size()) / Scale();
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases = runningCanvases;
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        // False sorts before true, so persistent canvases end up on top whatever their
        // `sortOrder`. Ties keep the order of enabling.
        return std::pair(canvas->Owner().IsSelfOrBelow(SceneRuntime::Instance().PersistentRoot()), canvas->sortOrder);
    });
    return canvases;
}

std::vector<PlacedGraphic> Canvas::PlaceAll() {
    return PlaceCanvases(Pose::AtRest);
}

void Canvas::PaintAll(QuadList& quads) {
    static CanvasPainter painter;  // Keeps its storage from frame to frame.
    for (const PlacedGraphic& placed : PlaceCanvases(Pose::AsDrawn)) {
        // Skips the painting alone: `Pick` does not look at alpha, so a fully faded graphic can
        // still stop touches.
        if (placed.alpha <= 0 || placed.clip.IsEmpty()) continue;
        Log::Guard(typeid(*placed.graphic), [&] { painter.Paint(placed); });
    }
    painter.Flush(quads);
}

Graphic* Canvas::Pick(Vec2 pixel) {
    const std::vector<PlacedGraphic> all = PlaceAll();
    for (const PlacedGraphic& placed : std::views::reverse(all)) {
        const Rect bounds = placed.VisibleBounds();
        if (!placed.takesTouches || bounds.IsEmpty() || !bounds.Contains(pixel)) continue;
        // The upright box is larger than a rotated widget, so the pixel is taken back into the
        // widget's own space for the exact test.
        if (placed.rect.Contains(Unproject(placed.localToScreen, pixel))) return placed.graphic;
    }
    return nullptr;
}

}  // namespace Ember
