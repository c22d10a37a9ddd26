/*
 * Turns anchors, pivot and size into a rectangle about the pivot and a matrix into the parent's
 * space, then chains those matrices up to the canvas. A parent's rectangle has the parent's own
 * pivot as its origin, so a child's matrix multiplies straight onto it. The setters run this
 * backwards: they measure the present result and add the difference to the stored fields.
 */
#include "engine/ui/RectTransform.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/ui/Canvas.h"

namespace Ember {

RectTransform* RectTransform::ParentTransform() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetInParents<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parent = ParentTransform()) return parent->LocalRect();
    // A root takes its size from a canvas on its own object, with the origin at the lower left
    // corner; without one the parent rectangle is empty.
    const Canvas* canvas = Owner().Get<Canvas>();
    return {Vec2(0), canvas ? canvas->Size() : Vec2(0)};
}

Vec2 RectTransform::PivotInParent(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot) + anchoredPosition;
}

Rect RectTransform::LocalRectWithin(const Rect& parent) const {
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size * (1.f - pivot)};
}

Mat4 RectTransform::LocalToParent(const Rect& parent) const {
    const SceneObject& object = Owner();
    return Compose(object.localPosition + Vec3(PivotInParent(parent), 0), object.localRotation, object.localScale);
}

Vec2 RectTransform::Size() const {
    // With equal anchors the parent's size is multiplied by zero, so the walk up the tree is
    // skipped.
    return anchorMin == anchorMax ? sizeDelta : LocalRect().Size();
}

Rect RectTransform::LocalRect() const {
    return LocalRectWithin(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Mat4 RectTransform::LocalToCanvas() const {
    const RectTransform* parent = ParentTransform();
    const Mat4 local = LocalToParent(ParentRect());
    return parent ? parent->LocalToCanvas() * local : local;
}

Rect RectTransform::CanvasBounds() const {
    return Project(LocalToCanvas(), LocalRect());
}

Vec2 RectTransform::CanvasToLocal(Vec2 point) const {
    return Unproject(LocalToCanvas(), point);
}

void RectTransform::SetSize(Vec2 size) {
    // Holds for stretched rectangles too: at a span of 200 and a `sizeDelta` of -20 the size is
    // 180, and asking for 150 makes it -50.
    sizeDelta += size - Size();
}

void RectTransform::SetCanvasPosition(Vec2 point) {
    const RectTransform* parent = ParentTransform();
    const Vec2 target = parent ? parent->CanvasToLocal(point) : point;
    // `LocalToParent` adds the object's local position on top of the layout, so it is taken off
    // here.
    anchoredPosition += target - PivotInParent(ParentRect()) - Vec2(Owner().localPosition);
}

Rect Project(const Mat4& transform, const Rect& rect) {
    const Vec2 size = rect.Size();
    // Absolute values keep the box positive under rotation and mirroring: 40 by 10 turned a
    // quarter gives 10 by 40.
    const Vec2 extent = glm::abs(Vec2(transform[0])) * size.x + glm::abs(Vec2(transform[1])) * size.y;
    return Rect::Around(Project(transform, rect.Centre()), extent);
}

Vec2 Unproject(const Mat4& transform, Vec2 point) {
    const glm::mat2 basis(transform);
    return glm::determinant(basis) == 0 ? Vec2(0) : glm::inverse(basis) * (point - Vec2(transform[3]));
}

}  // namespace Ember
