#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Ember {

/// Feeds the move action. Its base jumps under a finger that lands anywhere in its rectangle and goes home when that
/// lifts. While no finger holds it, it follows the direction keys.
class Joystick : public Control, public PressHandler {
public:
    /// Every frame in which it is pushed, by finger or by keys.
    Signal<> onMove;
    Handle<RectTransform> base;
    /// A child of the base.
    Handle<RectTransform> knob;
    /// The knob's travel at full strength.
    float radius = 110;
    /// The base's alpha while it is not in use.
    float restingAlpha = 0.45f;

    /// At most 1 long.
    Vec2 Value() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool KeepsPointer() const override { return true; }

protected:
    void Update() override;
    void OnDisable() override { Release(); }

private:
    void Release();

    bool held = false;
    Vec2 push{0};
};

}  // namespace Ember
