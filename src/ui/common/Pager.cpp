/*
 * Slides a strip of cards so that the one at `localIndex` rests in the middle, at x = -pitch *
 * localIndex. SetPages fills the strip and calls Arrange; from there, as from arrows and drags,
 * control ends in Select, which clamps the index to the dots there are. JumpTo then places the
 * strip at once, while TurnTo glides there from wherever it is.
 */
#include "ui/common/Pager.h"

#include "core/panels/UIExtention.h"
#include "engine/platform/Clock.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

constexpr float turnSeconds = 0.15f;
/// A shorter drag turns the page, however little it moved.
constexpr float flickSeconds = 0.2f;
constexpr float dotsHeight = 48;

Node Arrow(float degrees) {
    return Clickable(Box().Size(96, 160).Children({Icon("ui/arrow", 80).Rotate(degrees)}));
}

}  // namespace

Node Pager::Layout() {
    return Box()
        .Size(pitch, pitch)
        .With<TouchArea>()
        .Children({
            Masked(Box().Fill(0, 0, 0, dotsHeight)).Children({Box().Fill().Bind(FIELD(strip))}),
            Row(16).Bottom(8).Bind(FIELD(pointParent)),
            Arrow(90).Left(0, dotsHeight / 2).Bind(FIELD(leftBtn)),
            Arrow(-90).Right(0, dotsHeight / 2).Bind(FIELD(rightBtn)),
        });
}

void Pager::Awake() {
    UIExtention::AddListenler(
        leftBtn, [this] { TurnTo(localIndex - 1); }, ButtonSound::ComfirmSmall);
    UIExtention::AddListenler(
        rightBtn, [this] { TurnTo(localIndex + 1); }, ButtonSound::ComfirmSmall);
}

void Pager::Arrange(size_t count) {
    for (int i = 0; i < strip->ChildCount(); ++i) strip->Child(i).localPosition.x = pitch * static_cast<float>(i);
    // The dots must be in place before JumpTo, because Select takes the last page from their
    // number.
    UIHelper::SetPool(pagePointList, count, *pointParent, Icon("ui/circle", 22));
    JumpTo(localIndex);
}

void Pager::Select(int index) {
    const int last = std::max(0, static_cast<int>(pagePointList.size()) - 1);
    localIndex = std::clamp(index, 0, last);
    for (int i = 0; i < std::ssize(pagePointList); ++i) {
        pagePointList[i]->color = i == localIndex ? Palette::cream : Palette::muted.WithAlpha(0.45f);
    }
    leftBtn->SetActive(localIndex > 0);
    rightBtn->SetActive(localIndex < last);
    // A tween still running would go on moving the strip towards the old page.
    turning.Kill();
}

void Pager::JumpTo(int index) {
    Select(index);
    strip->localPosition.x = RestingX();
}

void Pager::TurnTo(int index) {
    Select(index);
    turning = Tween::MoveX(strip, RestingX(), turnSeconds).Unscaled().Play(*this);
}

bool Pager::WantsDrag(Vec2 travel) const {
    // Mostly vertical movement is declined. So is a drag during a turn, as both would write the
    // strip's x.
    return std::abs(travel.x) > std::abs(travel.y) && !turning.IsPlaying();
}

void Pager::OnBeginDrag(const Pointer&) {
    dragBegan = Time().unscaledTime;
}

void Pager::OnDrag(const Pointer& pointer) {
    strip->localPosition.x = RestingX() + pointer.position.x - pointer.pressPosition.x;
}

void Pager::OnEndDrag(const Pointer&) {
    const float x = strip->localPosition.x;
    const bool flicked = Time().unscaledTime - dragBegan < flickSeconds;
    // With a pitch of 820, page 1 rests at -820. Let go at -900, a flick turns to page 2, but a
    // slower drag rounds 1.1 to 1 and slides back.
    TurnTo(flicked ? localIndex + (x < RestingX() ? 1 : -1) : static_cast<int>(std::lround(-x / pitch)));
}

}  // namespace Ember::Game::UINS
