/*
 * Runs the advert card's countdown and reports whether it was watched to the end. Show stores the
 * callback before it opens the card; the end of the count and Close both lead to Finish.
 */
#include "ui/common/publishing/AdvertOverlay.h"

#include "core/panels/UIExtention.h"
#include "engine/platform/Clock.h"

namespace Ember::Game::UINS {

namespace {

constexpr float advertSeconds = 3;

}  // namespace

void AdvertOverlay::Awake() {
    UIExtention::AddListenler(
        skipBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void AdvertOverlay::Show(std::function<void(bool)> closed) {
    onClosed = std::move(closed);
    Open(ShowType::None, false);
}

void AdvertOverlay::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
    secondsLeft = advertSeconds;
    ShowCountdown();
}

void AdvertOverlay::Update() {
    secondsLeft -= Time().unscaledDeltaTime;
    secondsLeft > 0 ? ShowCountdown() : Finish(true);
}

void AdvertOverlay::ShowCountdown() {
    // Rounds up, so 2.1 seconds left shows as 3, with the bar at 0.3.
    countdownTxt->SetNumber(std::lround(std::ceil(secondsLeft)));
    progressImg->fillAmount = 1 - secondsLeft / advertSeconds;
}

void AdvertOverlay::Finish(bool watched) {
    // At once, since the game runs again from here on.
    CloseAtOnce();
    // The field is emptied before the call, so a second Finish reports nothing and the callback
    // may start another advert.
    if (const auto closed = std::exchange(onClosed, {})) closed(watched);
}

}  // namespace Ember::Game::UINS
