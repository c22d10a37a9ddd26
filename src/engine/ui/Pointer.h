#pragma once

#include "engine/math/Math.h"

namespace Ember {

/// A finger, or the mouse with its button down. In canvas units.
struct Pointer {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since it was last reported.
    Vec2 delta{0};
};

// Interfaces for components. A touch lands on the topmost graphic that stops it and goes to the nearest object, from
// there upward, that has a running component with the interface; all such components of that object hear it.

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer& pointer) = 0;
    virtual void OnPointerMove(const Pointer& /*pointer*/) {}
    /// The pointer was lifted, or a drag took it away.
    virtual void OnPointerUp(const Pointer& pointer) = 0;
    /// True keeps the press from ever becoming a drag of what lies around the widget.
    virtual bool KeepsPointer() const { return false; }

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The pointer came down and went up on this widget, and dragged nothing between.
    virtual void OnClick(const Pointer& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A pointer came down somewhere inside; it may yet turn out to be a click.
    virtual void OnTouched() {}
    /// False passes a drag that sets out this way on to the handlers further up.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return true; }
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual bool WantsWheel() const { return true; }
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Hands pointer events to the widgets. For the frame loop.
namespace PointerRouter {
void Dispatch();
void Reset();
}  // namespace PointerRouter

}  // namespace Ember
