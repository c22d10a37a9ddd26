/*
 * Turns raw pointer events into press, drag, click and wheel calls on widgets. A press finds the
 * widget under it and records which objects on the way up take the press and the click; later
 * events for that pointer go by this record. Enough travel can hand the touch to a drag handler,
 * which ends the press and gives up the click. Handlers may destroy widgets at any point, so
 * objects are held by handle and looked up again between calls.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Ember::PointerRouter {
namespace {

/// How far a press may wander, in canvas units, and still be a tap.
constexpr float dragThreshold = 24;

/// A pointer from when it comes down on a widget until it lifts.
struct Touch {
    Pointer pointer;
    // Taken from the canvas at the press and kept, so that all positions of one touch are in the
    // same units.
    float pixelScale;
    // The search for a drag handler starts here, even if the pointer has since moved off the
    // widget.
    Handle<SceneObject> landedOn;
    Handle<SceneObject> pressed;
    Handle<SceneObject> toClick;
    Handle<SceneObject> dragged;
    // False once a drag has begun, or from the start if a press handler keeps the pointer.
    bool mayDrag = true;
};

std::map<int64_t, Touch> touches;

/// Calls the object's running handlers, which may hide or destroy anything.
template <class Handler, class Call>
void Tell(Handle<SceneObject> object, Call call) {
    // The handle and the count are checked on every turn, since the last call may have destroyed
    // the object or changed its components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) Log::Guard(typeid(component), [&] { call(*handler); });
    }
}

/// The nearest object, from this one upward, with a running handler that is willing.
template <class Handler, class Willing>
SceneObject* Nearest(SceneObject* object, Willing willing) {
    for (; object; object = object->Parent()) {
        bool found = false;
        // Every running handler on the object is asked, and one willing handler is enough. The
        // object counts as a whole, so a later `Tell` reaches all its handlers of that class.
        Tell<Handler>(object, [&](const Handler& handler) { found |= willing(handler); });
        if (found) break;
    }
    return object;
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    return Nearest<Handler>(object, [](const Handler&) { return true; });
}

SceneObject* WidgetAt(Vec2 pixel) {
    const Graphic* graphic = Canvas::Pick(pixel);
    return graphic ? &graphic->Owner() : nullptr;
}

/// A widget obeys one pointer at a time.
SceneObject* UnlessTaken(SceneObject* widget, Handle<SceneObject> Touch::*role) {
    const auto holdsIt = [&](const auto& entry) { return (entry.second.*role).Get() == widget; };
    return std::ranges::any_of(touches, holdsIt) ? nullptr : widget;
}

void EndPress(Touch& touch) {
    // The role is emptied before the call, so a press ends only once: after a drag has taken over,
    // lifting sends no second `OnPointerUp`.
    Tell<PressHandler>(std::exchange(touch.pressed, nullptr),
                       [&](auto& handler) { handler.OnPointerUp(touch.pointer); });
}

void LetGo(Touch& touch) {
    EndPress(touch);
    Tell<DragHandler>(touch.dragged, [&](auto& handler) { handler.OnEndDrag(touch.pointer); });
}

void Press(const PointerEvent& event) {
    // A pointer that comes down twice was lifted where the window could not see.
    if (auto lost = touches.extract(event.id)) LetGo(lost.mapped());
    SceneObject* widget = WidgetAt(event.pixel);
    if (!widget) return;

    const float scale = widget->GetInParents<Canvas>()->Scale();
    // Built in full before it enters the map, or the touch would find its own roles taken.
    const Touch fresh{.pointer = {event.pixel / scale, event.pixel / scale},
                      .pixelScale = scale,
                      .landedOn = widget,
                      .pressed = UnlessTaken(Nearest<PressHandler>(widget), &Touch::pressed),
                      .toClick = UnlessTaken(Nearest<ClickHandler>(widget), &Touch::toClick)};
    Touch& touch = touches[event.id] = fresh;
    for (SceneObject* around = widget; around; around = around->Parent()) {
        Tell<DragHandler>(around, [](auto& handler) { handler.OnTouched(); });
    }
    Tell<PressHandler>(touch.pressed, [&](auto& handler) {
        touch.mayDrag &= !handler.KeepsPointer();
        handler.OnPointerDown(touch.pointer);
    });
    // When the press handler keeps the pointer, a click survives only on that same object, not on
    // another one around or inside it.
    if (!touch.mayDrag && touch.toClick != touch.pressed) touch.toClick = nullptr;
}

void TryToBeginDrag(Touch& touch) {
    const Vec2 travel = touch.pointer.position - touch.pointer.pressPosition;
    // Travel is measured straight from the press point: (15, 20) is 25 long and passes. If no free
    // handler wants the drag, `mayDrag` stays true and later moves try again.
    if (glm::length(travel) < dragThreshold) return;
    const auto wantsIt = [&](const DragHandler& handler) { return handler.WantsDrag(travel); };
    touch.dragged = UnlessTaken(Nearest<DragHandler>(touch.landedOn.Get(), wantsIt), &Touch::dragged);
    if (!touch.dragged) return;

    touch.mayDrag = false;
    touch.toClick = nullptr;
    // `Move` calls `OnDrag` right after this with the same pointer, so the first step covers the
    // whole way since the press, including what the threshold held back.
    touch.pointer.delta = travel;
    EndPress(touch);
    Tell<DragHandler>(touch.dragged, [&](auto& handler) { handler.OnBeginDrag(touch.pointer); });
}

void Move(Touch& touch, Vec2 pixel) {
    const Vec2 position = pixel / touch.pixelScale;
    if (position == touch.pointer.position) return;
    touch.pointer.delta = position - std::exchange(touch.pointer.position, position);
    if (touch.mayDrag) TryToBeginDrag(touch);
    Tell<PressHandler>(touch.pressed, [&](auto& handler) { handler.OnPointerMove(touch.pointer); });
    Tell<DragHandler>(touch.dragged, [&](auto& handler) { handler.OnDrag(touch.pointer); });
}

void Lift(Touch& touch, Vec2 pixel) {
    // The lift may be further on than the last move, and that final stretch can still turn a tap
    // into a drag.
    Move(touch, pixel);
    LetGo(touch);
    // Looked up after `LetGo`, whose handlers may have hidden or destroyed the widget. Sliding off
    // it before lifting also cancels the click.
    if (touch.toClick && touch.toClick.Get() == Nearest<ClickHandler>(WidgetAt(pixel))) {
        Tell<ClickHandler>(touch.toClick, [&](auto& handler) { handler.OnClick(touch.pointer); });
    }
}

void Scroll(const PointerEvent& event) {
    const auto wantsIt = [](const WheelHandler& handler) { return handler.WantsWheel(); };
    Tell<WheelHandler>(Nearest<WheelHandler>(WidgetAt(event.pixel), wantsIt),
                       [&](auto& handler) { handler.OnWheel(event.notches); });
}

}  // namespace

void Dispatch() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        switch (event.kind) {
            case PointerEvent::Kind::Down: Press(event); break;
            case PointerEvent::Kind::Wheel: Scroll(event); break;
            case PointerEvent::Kind::Move:
                if (const auto held = touches.find(event.id); held != touches.end()) Move(held->second, event.pixel);
                break;
            case PointerEvent::Kind::Up:
                // The touch leaves the map before its handlers run, so its roles are already free
                // for other pointers.
                if (auto lifted = touches.extract(event.id)) Lift(lifted.mapped(), event.pixel);
                break;
            case PointerEvent::Kind::Cancel:
                // The map is emptied first and the loop owns the old touches, so handlers cannot
                // disturb it. Presses and drags end, but nothing is clicked.
                for (auto& [id, touch] : std::exchange(touches, {})) LetGo(touch);
                break;
        }
    }
}

void Reset() {
    // Unlike a cancel, this forgets the touches without telling their handlers.
    touches.clear();
}

}  // namespace Ember::PointerRouter
