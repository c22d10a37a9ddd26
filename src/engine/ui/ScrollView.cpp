/*
 * Dragging, the wheel and the scroll bar all end in `MoveTo`, which writes the content's anchored
 * position and calls `OnScrolled`. The offset has no field of its own; it is read back from that
 * position, so layout or other code may move the content as well. During a drag `LateUpdate`
 * measures the speed, and after it `Coast` spends that speed and draws any overshoot back. The
 * scroll bar keeps no state either and places its thumb from the view in each late update.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/base/Require.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Layout.h"

namespace Ember {
namespace {

// Rates of exponential decay, per second.
constexpr float coastFriction = 2.5f;
// Much stronger than the coasting rate, so a fling dies soon after passing the end: over 1/60 s it
// leaves 67% of the speed, where coasting leaves 96%.
constexpr float overshootFriction = 24;
constexpr float springRate = 12;
constexpr float velocitySmoothing = 25;

// Exponential decay never reaches zero by itself; these limits let `IsMoving` become false.
constexpr float restSpeed = 12;
constexpr float restDistance = 0.5f;
/// The share of the finger's travel that content beyond its end follows.
constexpr float overshootGive = 0.35f;
constexpr float wheelStep = 150;
constexpr float minThumbFraction = 0.1f;

/// The offset grows as content moves up, but as it moves left.
float SignOf(Direction direction) {
    return direction == Vertical ? 1 : -1;
}

}  // namespace

float ScrollView::Offset() const {
    return content->anchoredPosition[direction] * SignOf(direction);
}

float ScrollView::ViewLength() const {
    return Owner().Get<RectTransform>()->Size()[direction];
}

float ScrollView::MaxOffset() const {
    return std::max(content->Size()[direction] - ViewLength(), 0.f);
}

float ScrollView::Overshoot() const {
    // Negative before the start, positive past the end: with a maximum of 300, an offset of 320
    // gives 20 and -15 gives -15.
    return Offset() - std::clamp(Offset(), 0.f, MaxOffset());
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    // Keeps a jump made during a drag from being measured as finger speed.
    lastOffset = offset;
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    content->anchoredPosition[direction] = offset * SignOf(direction);
    OnScrolled();
}

float ScrollView::Position() const {
    return MaxOffset() > 0 ? std::clamp(Offset() / MaxOffset(), 0.f, 1.f) : 0;
}

void ScrollView::SetPosition(float position) {
    // `MaxOffset` depends on the content's size, so its layout is applied before the position is
    // turned into an offset.
    LayoutDriver::ApplyBelow(content->Owner());
    // NaN fails the comparison and goes to the start.
    SetOffset(position > 0 ? std::min(position, 1.f) * MaxOffset() : 0);
}

bool ScrollView::IsMoving() const {
    // Overshoot counts by itself, so content that shrinks while at rest is still drawn back to its
    // new end.
    return IsRunning() && (dragging || velocity != 0 || Overshoot() != 0);
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    // A drag at exactly 45 degrees is accepted, whichever way the view runs.
    return MaxOffset() > 0 && std::abs(travel[direction]) >= std::abs(travel[1 - direction]);
}

void ScrollView::OnBeginDrag(const Pointer&) {
    dragging = true;
    lastOffset = Offset();
    onBeginDrag();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!dragging) return;
    const auto& view = *Owner().Get<RectTransform>();
    // Converting both points undoes the view's scale and rotation, while its position cancels out.
    const Vec2 delta = view.CanvasToLocal(pointer.position) - view.CanvasToLocal(pointer.position - pointer.delta);
    MoveTo(Offset() + delta[direction] * SignOf(direction) * (Overshoot() == 0 ? 1 : overshootGive));
}

void ScrollView::OnEndDrag(const Pointer&) {
    // A drag cut short by `OnDisable` has already cleared the flag, so its end raises no
    // `onEndDrag`.
    if (!std::exchange(dragging, false)) return;
    if (!inertia) velocity = 0;
    onEndDrag();
}

bool ScrollView::WantsWheel() const {
    return direction == Vertical && MaxOffset() > 0;
}

void ScrollView::OnWheel(float notches) {
    SetOffset(std::clamp(Offset() - notches * wheelStep, 0.f, MaxOffset()));
}

void ScrollView::LateUpdate() {
    const float seconds = Time().unscaledDeltaTime;
    // Also guards the division by `seconds` below.
    if (seconds <= 0 || !IsMoving()) return;
    if (dragging) {
        const float fingerVelocity = (Offset() - std::exchange(lastOffset, Offset())) / seconds;
        // The old speed's weight depends on the frame time, so smoothing is alike at any frame
        // rate: after 0.02 s it is 61%. A finger held still before letting go thus loses its
        // fling.
        velocity = std::lerp(fingerVelocity, velocity, std::exp(-velocitySmoothing * seconds));
    } else {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot();
    velocity *= std::exp(-(overshoot == 0 ? coastFriction : overshootFriction) * seconds);
    if (std::abs(velocity) < restSpeed) velocity = 0;

    // Close enough to rest, the content is put exactly on the end, so that `Overshoot` is 0 and
    // movement stops.
    if (velocity == 0 && std::abs(overshoot) < restDistance) {
        MoveTo(std::clamp(Offset(), 0.f, MaxOffset()));
    } else {
        // The spring takes a share of the overshoot in each frame: at 1/60 s that is 18%, or 3.6
        // of 20 units.
        MoveTo(Offset() + velocity * seconds - overshoot * (1 - std::exp(-springRate * seconds)));
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

ScrollView& Scrollbar::View() const {
    auto* view = Owner().GetInParents<ScrollView>();
    Require(view != nullptr, "a scroll bar lies in a scroll view");
    return *view;
}

float Scrollbar::Value() const {
    return View().direction == Vertical ? 1 - View().Position() : View().Position();
}

void Scrollbar::SetValue(float value) {
    View().SetPosition(View().direction == Vertical ? 1 - value : value);
}

float Scrollbar::ThumbFraction() const {
    const ScrollView& view = View();
    // Everything fits; this also avoids dividing zero by zero when the view has no length.
    if (view.MaxOffset() == 0) return 1;
    // A view of 400 with 600 to scroll gives 0.4; with 7600 it would be 0.05 and is raised to 0.1.
    return std::max(view.ViewLength() / (view.ViewLength() + view.MaxOffset()), minThumbFraction);
}

void Scrollbar::OnPointerMove(const Pointer& pointer) {
    const float thumbFraction = ThumbFraction();
    if (!IsUsable() || thumbFraction >= 1) return;
    const auto& transform = *Owner().Get<RectTransform>();
    const Rect track = transform.LocalRect();
    const Vec2 along = (transform.CanvasToLocal(pointer.position) - track.min) / track.Size();
    // Centres the thumb on the pointer. The thumb can travel only `1 - thumbFraction` of the
    // track, and `SetPosition` limits what falls outside.
    SetValue((along[View().direction] - thumbFraction / 2) / (1 - thumbFraction));
}

void Scrollbar::LateUpdate() {
    const int axis = View().direction;
    const float fraction = ThumbFraction();
    thumb->SetActive(fraction < 1);
    // At a value of 0.5 and a fraction of 0.4 the thumb spans 0.3 to 0.7.
    thumb->anchorMin[axis] = Value() * (1 - fraction);
    thumb->anchorMax[axis] = thumb->anchorMin[axis] + fraction;
}

}  // namespace Ember
