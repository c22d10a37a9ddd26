#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/platform/Clock.h"

namespace Ember {
namespace {

/// The share of the radius within which a resting thumb counts as still.
constexpr float deadZone = 0.08f;
constexpr float easeRate = 18;  // Per second.

}  // namespace

Vec2 Joystick::Value() const {
    return push != Vec2(0) ? push : Input::Steering();
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    if (!IsUsable()) return;
    held = true;
    // The base's place in the layout stays its home; the jump is an offset on top of that.
    const auto& area = *Owner().Get<RectTransform>();
    const Vec2 jump = area.CanvasToLocal(pointer.position) - area.CanvasToLocal(base->CanvasBounds().Centre());
    base->Owner().localPosition += Vec3(jump, 0);
}

void Joystick::OnPointerMove(const Pointer& pointer) {
    if (!held) return;
    const Vec2 reach = (pointer.position - pointer.pressPosition) / radius;
    const float strength = glm::length(reach);
    push = strength < deadZone ? Vec2(0) : reach / std::max(strength, 1.f);
    Input::SetStick(push);
}

void Joystick::OnPointerUp(const Pointer&) {
    Release();
}

void Joystick::Release() {
    held = false;
    push = Vec2(0);
    Input::SetStick(push);
}

void Joystick::Update() {
    const Vec2 value = Value();
    const bool pushed = value != Vec2(0);
    const float ease = 1 - std::exp(-easeRate * Time().unscaledDeltaTime);

    Vec3& knobOffset = knob->Owner().localPosition;
    knobOffset = glm::mix(knobOffset, Vec3(value * radius, 0), held ? 1 : ease);
    if (!held) base->Owner().localPosition *= 1 - ease;
    float& alpha = base->Owner().GetOrAdd<CanvasGroup>().alpha;
    alpha = std::lerp(alpha, held || pushed ? 1 : restingAlpha, ease);

    if (pushed && IsUsable()) onMove();
}

}  // namespace Ember
