#pragma once

#include "engine/ui/Button.h"

namespace Ember {

/// A window on longer content, moved by dragging or the wheel. It coasts when let go and springs back from beyond its
/// ends, in unscaled time. Disabled, it leaves the content wherever it is put.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Direction direction = Vertical;
    /// A child that hangs by its top or left edge from the same edge of the view.
    Handle<RectTransform> content;
    bool inertia = true;
    Signal<> onBeginDrag;
    Signal<> onEndDrag;

    /// How far the content has moved up or left, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    /// Also stops it coasting.
    void SetOffset(float offset);
    /// 0 at the top or left, 1 at the other end.
    float Position() const;
    void SetPosition(float position);
    float ViewLength() const;
    bool IsMoving() const;

    void OnTouched() override { velocity = 0; }
    bool WantsDrag(Vec2 travel) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool WantsWheel() const override;
    void OnWheel(float notches) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    /// After every change of the offset.
    virtual void OnScrolled() {}

private:
    void MoveTo(float offset);
    float Overshoot() const;
    void Coast(float seconds);

    bool dragging = false;
    float lastOffset = 0;
    float velocity = 0;
};

/// Shows and sets the place of the scroll view that it lies in. Its thumb hides while all the content fits.
class Scrollbar : public Control, public PressHandler {
public:
    Handle<RectTransform> thumb;

    /// Runs like the canvas: 0 at the bottom or left, 1 at the top or right.
    float Value() const;
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override {}
    bool KeepsPointer() const override { return true; }

protected:
    void LateUpdate() override;

private:
    ScrollView& View() const;
    float ThumbFraction() const;
};

}  // namespace Ember
