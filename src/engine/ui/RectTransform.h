#pragma once

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace Ember {

/// Gives a scene object a rectangle inside its parent's, in canvas units with y up.
/// The object's own scale and rotation turn about the pivot; its local position is an offset on top of the layout,
/// which is what animations move.
class RectTransform : public Component {
public:
    /// Where the corners hang, as fractions of the parent's rectangle. Apart, they stretch with it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// Added to the span between the anchors: simply the size, when they coincide.
    Vec2 sizeDelta{100};

    /// These are worked out from the ancestors on each call, so they are never stale.
    Vec2 Size() const;
    /// The rectangle with its pivot at the origin.
    Rect LocalRect() const;
    Mat4 LocalToCanvas() const;
    /// The box around it on the canvas, whose origin is the screen's lower left corner.
    Rect CanvasBounds() const;

    void SetSize(Vec2 size);
    /// Moves it so that its pivot lies on that point of the canvas.
    void SetCanvasPosition(Vec2 point);
};

}  // namespace Ember
