/*
 * A node is a list of functions to run on an object. Each chained call appends one or more and
 * hands the node on, and nothing touches the scene until `Build` or `ApplyTo` runs them in order.
 * Placing calls come down to setting anchors, pivot, size and offset on the rectangle. Children
 * are built from within a step, so a whole tree grows depth first out of its outermost node.
 */
#include "engine/ui/Node.h"

#include <glm/trigonometric.hpp>

#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Graphic.h"

namespace Ember {
namespace {

Node::Step OnRect(std::function<void(RectTransform&)> change) {
    return [change = std::move(change)](SceneObject& object) { change(object.GetOrAdd<RectTransform>()); };
}

// The graphic has to come from an earlier step or already be on the object, so a tint written
// before it fails.
Graphic& GraphicOf(const SceneObject& object) {
    auto* graphic = object.Get<Graphic>();
    Require(graphic != nullptr, "the widget has a graphic");
    return *graphic;
}

// Margins 10 and 30 in a parent 100 long give a `sizeDelta` of -40 and a position of -10: 60 long,
// centred at 40, thus from 10 to 70.
void Stretch(RectTransform& rect, int axis, float nearMargin, float farMargin) {
    rect.anchorMin[axis] = 0;
    rect.anchorMax[axis] = 1;
    rect.pivot[axis] = 0.5f;
    rect.sizeDelta[axis] = -(nearMargin + farMargin);
    rect.anchoredPosition[axis] = (nearMargin - farMargin) / 2;
}

}  // namespace

Node Box() {
    return Node().With<RectTransform>();
}

SceneObject& Node::Build(SceneObject& parent) const {
    const bool live = parent.ActiveInHierarchy();
    // Under a live parent, components would wake while the tree is half built, so it grows below a
    // dormant root. Nested builds then find an inactive parent and work in place, without a root
    // of their own.
    SceneObject& workbench = live ? SceneRuntime::Instance().CreateDormantRoot("Layout") : parent;
    SceneObject& object = workbench.CreateChild("");
    ApplyTo(object);
    if (live) {
        // The move must come before the workbench is destroyed, since the object is its child
        // until then.
        object.SetParent(&parent);
        workbench.DestroyImmediate();
    }
    return object;
}

void Node::ApplyTo(SceneObject& object) const {
    for (const Step& step : steps) step(object);
}

Node Node::Then(Step step) && {
    steps.push_back(std::move(step));
    return std::move(*this);
}

Node Node::Pin(Vec2 anchor, Vec2 offset) && {
    return std::move(*this).Then(OnRect([=](RectTransform& rect) {
        // Anchor and pivot are the same point, so a zero offset lays corner on corner. As y points
        // up, `TopRight(40, 20)` becomes an offset of (-40, -20).
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.anchoredPosition = offset;
    }));
}

Node Node::Centre(float x, float y) && {
    return std::move(*this).Pin({0.5f, 0.5f}, {x, y});
}

Node Node::Top(float inset, float x) && {
    return std::move(*this).Pin({0.5f, 1}, {x, -inset});
}

Node Node::Bottom(float inset, float x) && {
    return std::move(*this).Pin({0.5f, 0}, {x, inset});
}

Node Node::Left(float inset, float y) && {
    return std::move(*this).Pin({0, 0.5f}, {inset, y});
}

Node Node::Right(float inset, float y) && {
    return std::move(*this).Pin({1, 0.5f}, {-inset, y});
}

Node Node::TopLeft(float left, float top) && {
    return std::move(*this).Pin({0, 1}, {left, -top});
}

Node Node::TopRight(float right, float top) && {
    return std::move(*this).Pin({1, 1}, {-right, -top});
}

Node Node::BottomLeft(float left, float bottom) && {
    return std::move(*this).Pin({0, 0}, {left, bottom});
}

Node Node::BottomRight(float right, float bottom) && {
    return std::move(*this).Pin({1, 0}, {-right, bottom});
}

Node Node::Size(float width, float height) && {
    return std::move(*this).Width(width).Height(height);
}

Node Node::Width(float width) && {
    // This is the full width only while both horizontal anchors coincide. On a stretched widget it
    // is added to the parent's width, so after `Fill` it replaces the margins' effect on the size.
    return std::move(*this).Then(OnRect([=](RectTransform& rect) { rect.sizeDelta.x = width; }));
}

Node Node::Height(float height) && {
    return std::move(*this).Then(OnRect([=](RectTransform& rect) { rect.sizeDelta.y = height; }));
}

Node Node::Fill(float margin) && {
    return std::move(*this).Fill(margin, margin, margin, margin);
}

Node Node::Fill(float left, float top, float right, float bottom) && {
    return std::move(*this).FillWidth(left, right).Then(OnRect([=](RectTransform& rect) {
        // The near margin comes first, and on the vertical axis that is the bottom one.
        Stretch(rect, 1, bottom, top);
    }));
}

Node Node::FillWidth(float left, float right) && {
    return std::move(*this).Then(OnRect([=](RectTransform& rect) { Stretch(rect, 0, left, right); }));
}

Node Node::Pivot(float x, float y) && {
    // `Pin` and the stretching calls set the pivot too, so this has to follow them. The offset
    // stays: a centred widget given pivot (0, 0.5) has its left edge at the parent's middle.
    return std::move(*this).Then(OnRect([=](RectTransform& rect) { rect.pivot = {x, y}; }));
}

Node Node::Scale(float scale) && {
    return std::move(*this).Then([=](SceneObject& object) { object.localScale = Vec3(scale); });
}

Node Node::Rotate(float degrees) && {
    return std::move(*this).Then([=](SceneObject& object) { object.localRotation = RotationZ(glm::radians(degrees)); });
}

Node Node::Named(std::string name) && {
    // The name is copied, not moved, into the object, because the step may run again for another
    // one.
    return std::move(*this).Then([name = std::move(name)](SceneObject& object) { object.name = name; });
}

Node Node::Hidden() && {
    return std::move(*this).Then([](SceneObject& object) { object.SetActive(false); });
}

Node Node::Tint(Color color) && {
    return std::move(*this).Then([=](SceneObject& object) { GraphicOf(object).color = color; });
}

Node Node::Blocking() && {
    return std::move(*this).Then([](SceneObject& object) { GraphicOf(object).raycastTarget = true; });
}

Node Node::Children(std::vector<Node> children) && {
    return std::move(*this).Then([children = std::move(children)](SceneObject& object) {
        // If the recipe is applied to a live object, each child is built dormant and joins by
        // itself, before the next one exists.
        for (const Node& child : children) child.Build(object);
    });
}

}  // namespace Ember
