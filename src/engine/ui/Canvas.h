#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Ember {

/// Fades a widget with all below it, or takes them out of play.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// False: controls below it still stop touches, but ignore them.
    bool interactable = true;
    /// False: touches pass through to whatever lies beneath.
    bool blocksRaycasts = true;

    /// No group on or above the widget forbids its use.
    static bool AllowsUseOf(const SceneObject& widget);
};

/// Confines the picture and the touches of a widget and all below it to the upright box around its rectangle.
class Mask : public Component {};

/// Draws and touches a widget, with all below it, over everything of a lower order on its canvas. All else has
/// order 0. Disable it to put the widget back.
class SortOverride : public Component {
public:
    int order = 0;
};

/// A graphic as it stands on the screen at this moment. Lengths are in screen pixels, but for `rect`.
struct PlacedGraphic {
    Graphic* graphic;
    Rect rect;
    Mat4 localToScreen;
    Rect clip;
    float alpha;
    float pixelScale;
    bool takesTouches;
    int order;

    /// The box around the part that no mask hides; empty when there is none.
    Rect VisibleBounds() const { return Project(localToScreen, rect).Intersection(clip); }
};

/// The root of a tree of widgets. It covers the screen and scales canvas units to pixels.
/// Canvases that outlive their scene lie over all others; within each kind the higher `sortOrder` is on top.
class Canvas : public Component {
public:
    static constexpr Vec2 referenceSize{1080, 1920};

    /// A canvas on a new object at the top of the active scene.
    static Canvas& Create(std::string name, int sortOrder = 0);

    int sortOrder = 0;
    /// 0 keeps the reference width, 1 the reference height. Unset, it keeps whichever lets the whole reference fit.
    std::optional<float> matchHeight;

    /// Screen pixels to one canvas unit.
    float Scale() const;
    Vec2 Size() const;

    /// The running canvases, lowest first.
    static std::vector<Canvas*> All();
    /// Every running graphic, lowest first.
    static std::vector<PlacedGraphic> PlaceAll();
    /// Appends the picture of every canvas, in screen pixels from the lower left corner.
    static void PaintAll(QuadList& quads);
    /// The topmost graphic that stops a touch on that pixel, or null.
    static Graphic* Pick(Vec2 pixel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ember
