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

    /// A point of the canvas in the space of `LocalRect`.
    Vec2 CanvasToLocal(Vec2 point) const;
    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

    /// The same for whoever walks down the tree and so knows the parent's `LocalRect` already.
    Rect LocalRectWithin(const Rect& parent) const;
    Mat4 LocalToParent(const Rect& parent) const;

    void SetSize(Vec2 size);
    /// Moves it so that its pivot lies on that point of the canvas.
    void SetCanvasPosition(Vec2 point);

private:
    RectTransform* ParentTransform() const;
    Rect ParentRect() const;
    Vec2 PivotInParent(const Rect& parent) const;
};

// A widget's transform, seen flat on the screen.

inline Vec2 Project(const Mat4& transform, Vec2 point) {
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[3]);
}
/// The box around the transformed rectangle.
Rect Project(const Mat4& transform, const Rect& rect);
/// Undoes `Project`. A transform that flattens everything gives the origin.
Vec2 Unproject(const Mat4& transform, Vec2 point);

/// Which way a row, a list or a scroll view runs. Its value indexes a `Vec2`.
enum Direction { Horizontal, Vertical };

}  // namespace Ember
