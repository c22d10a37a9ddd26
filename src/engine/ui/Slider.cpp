/*
 * Turns a pointer's place along the track into a value, and mirrors that value in the fill amount
 * and the knob's anchors.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace Ember {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after limiting, so setting 1.5 when the value is 1 raises nothing.
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // `std::clamp` would let NaN through, such as 0 / 0 from a track without width.
    value = std::isnan(newValue) ? 0 : std::clamp(newValue, 0.f, 1.f);
    if (fill) fill->fillAmount = value;
    if (knob) knob->anchorMin.x = knob->anchorMax.x = value;
}

void Slider::OnPointerMove(const Pointer& pointer) {
    if (!IsUsable()) return;
    const auto& transform = *Owner().Get<RectTransform>();
    const Rect track = transform.LocalRect();
    SetValue((transform.CanvasToLocal(pointer.position).x - track.min.x) / track.Size().x);
}

}  // namespace Ember
