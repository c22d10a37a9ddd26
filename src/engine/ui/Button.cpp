/*
 * Turns pointer events into clicks and works out the scale at which a button is drawn. Press and
 * release just record a state and a time. `SquashScale` computes the motion from these whenever it
 * is asked, so the button needs no update of its own.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"

namespace Ember {
namespace {

// A small button loses a share of its size; a large one no more than a fixed length.
constexpr float squashShare = 0.1f;
// The two limits meet at a longer side of 320: a side of 200 shrinks by 0.1, one of 800 by 32 /
// 800 = 0.04.
constexpr float maxSquashLength = 32;
constexpr float sinkRate = 45;
constexpr float springDamping = 11;
constexpr float springFrequency = 26;  // Radians a second.
constexpr float springSeconds = 0.5f;

bool CoversItsCanvas(const RectTransform& transform) {
    const auto* canvas = transform.Owner().GetInParents<Canvas>();
    // The added unit lets a size that falls short by rounding still count as covering.
    return canvas && glm::all(glm::greaterThan(transform.Size() + 1.f, canvas->Size()));
}

}  // namespace

bool Control::IsUsable() const {
    return IsRunning() && interactable && CanvasGroup::AllowsUseOf(Owner());
}

float Button::SquashScale() const {
    if (!squashes || !changedAt) return 1;
    const auto seconds = static_cast<float>(Time().unscaledTime - *changedAt);
    const auto* transform = Owner().Get<RectTransform>();
    if ((!pressed && seconds > springSeconds) || !transform || CoversItsCanvas(*transform)) return 1;

    // A press eases from 0 towards 1. A release starts at 1 and swings below 0, which draws the
    // button larger than its rest size for a moment.
    const float depth = pressed ? 1 - std::exp(-sinkRate * seconds)
                                : std::exp(-springDamping * seconds) * std::cos(springFrequency * seconds);
    const Vec2 size = transform->Size();
    return 1 - depth * std::min(squashShare, maxSquashLength / std::max({size.x, size.y, 1.f}));
}

void Button::OnPointerDown(const Pointer&) {
    if (!IsUsable()) return;
    pressed = true;
    changedAt = Time().unscaledTime;
}

void Button::OnPointerUp(const Pointer&) {
    // A release without an accepted press must not start the spring.
    if (std::exchange(pressed, false)) changedAt = Time().unscaledTime;
}

void Button::OnClick(const Pointer&) {
    if (IsUsable()) onClick();
}

void Button::OnDisable() {
    pressed = false;
    changedAt.reset();
}

}  // namespace Ember
