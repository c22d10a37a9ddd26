#pragma once

#include "engine/ui/Button.h"

namespace Ember {

/// Picks a value from 0 at its left edge to 1 at its right.
class Slider : public Control, public PressHandler {
public:
    Signal<float> onValueChanged;
    /// Either may be empty.
    Handle<Image> fill;
    Handle<RectTransform> knob;

    float Value() const { return value; }
    /// Raises `onValueChanged` if it differs.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override {}
    bool KeepsPointer() const override { return IsUsable(); }

private:
    float value = 0;
};

}  // namespace Ember
