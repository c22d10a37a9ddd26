/*
 * Plays stars that fly onto a level pip, from a pool that grows when no star is idle. PlayUp picks
 * a hidden star or builds one, and Play starts its tween and stores the callback. LateUpdate then
 * keeps the star on its moving target, while Land, reached from the tween or from LateUpdate,
 * hands control back to the caller.
 */
#include "ui/hall/power_ups/PowerUpAction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioManager.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

constexpr float flightSeconds = 1;
constexpr float flashSeconds = 0.5f;
constexpr float scrolledAway = 100;

}  // namespace

void PowerUpActionItem::Play(RectTransform& target, std::function<void()> endAction) {
    pip = target;
    pos = target.CanvasBounds().Centre();
    onLanded = std::move(endAction);
    SetActive(true);
    greeImg->SetActive(true);
    whiteImg->SetActive(false);
    flight = Tween::Rotate(greeImg, {0, 90}, flightSeconds)
                 .With(Tween::Scale(greeImg, {3, 0.38f}, flightSeconds))
                 .Then(Tween::Show(greeImg, false))
                 .Then(Tween::Show(whiteImg))
                 .Then([this] { Land(); })
                 .Then(Tween::Alpha(whiteImg, {1, 0.1f}, flashSeconds))
                 .Then(Tween::Show("", false))
                 .Play(*this);
}

// Runs after the frame's updates, so the star follows a list that is being scrolled. The distance
// is measured from where the pip was at the start: a pip that began at y 300 is followed between
// 200 and 400. Beyond that, or once the pip is gone, the star lands early and hides.
void PowerUpActionItem::LateUpdate() {
    if (pip) {
        const Vec2 now = pip->CanvasBounds().Centre();
        if (std::abs(now.y - pos.y) <= scrolledAway) return Transform().SetCanvasPosition(now);
    }
    Land();
    SetActive(false);
}

void PowerUpActionItem::Land() {
    if (!onLanded) return;
    AudioManager::PlaySound("SelectShort");
    // The callback is emptied before it runs, so a second Land, such as one from scrolling during
    // the flash, does nothing.
    std::exchange(onLanded, nullptr)();
}

Node PowerUpActionItem::Layout() {
    return Box().Hidden().Children({
        Glow(150, Palette::green).Bind(FIELD(greeImg)).Children({Icon("icons/star", 84).Rotate(-90)}),
        Glow(130, Colors::white).Bind(FIELD(whiteImg)),
    });
}

void PowerUpAction::OnEnable() {
    // The panel may have closed on a star in flight.
    for (const auto& item : powerUpActionItems) item->SetActive(false);
}

void PowerUpAction::PlayUp(RectTransform& target, std::function<void()> endAction) {
    auto idle = std::ranges::find_if(powerUpActionItems, [](const auto& item) { return !item->Owner().ActiveSelf(); });
    if (idle == powerUpActionItems.end()) {
        // Growing the vector can move its storage, so the iterator is taken again from emplace.
        idle = powerUpActionItems.emplace(idle, Make<PowerUpActionItem>().Build(Owner()).Get<PowerUpActionItem>());
    }
    (*idle)->Play(target, std::move(endAction));
}

}  // namespace Ember::Game::UINS
