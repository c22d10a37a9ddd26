/*
 * Runs a rewarded-advert button: a click goes through Request, which shows the advert and leaves
 * the reward to its callback. Update compares the advert service's state with what was last shown
 * and restyles the widgets only on a change. ReportShown and ReportClosed share one flag, so a
 * closing is sent only after a showing.
 */
#include "ui/common/AdvertButton.h"

#include "core/publishing/AdAndPurchase.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

void AdvertButton::OnWatched(std::function<void()> action, ButtonSound sound) {
    // Once a reward is set, later calls only swap it, since a second listener would request two
    // adverts per click.
    if (!reward)
        UIExtention::AddListenler(
            button, [this] { Request(); }, sound);
    reward = std::move(action);
}

void AdvertButton::Request(std::function<void()> promised) {
    if (!clickEvent.empty()) AdAndPurchase::Track(clickEvent);
    // The reward as it is now: a recycled cell may stand for something else by the time the advert ends.
    const auto watched = [self = Handle<AdvertButton>(*this), promised = std::move(promised)] {
        if (self && promised) promised();
    };
    AdAndPurchase::PlayeRewardAd(track, watched, {}, addInfo);
}

void AdvertButton::ReportShown() {
    if (!std::exchange(reported, true)) AdAndPurchase::KestrowSDKTrack(track, BehaviourType::Show, addInfo);
}

void AdvertButton::ReportClosed() {
    if (std::exchange(reported, false)) AdAndPurchase::KestrowSDKTrack(track, BehaviourType::Colsed, addInfo);
}

void AdvertButton::Update() {
    const bool removed = followsRemoveAd && AdAndPurchase::IsRemoveAd();
    if (std::exchange(shownRemoved, removed) != removed) mark->SetSprite(removed ? "icons/no_advert" : "icons/advert");
    if (!removedState.empty()) {
        Animator& animator = *Owner().Get<Animator>();
        const std::string_view state = removed ? removedState : Animator::none;
        if (animator.State() != state) animator.Play(state);
    }

    const bool usable = available && (removed || AdAndPurchase::IsRewardAdReady());
    // `shownUsable` starts empty, which equals neither true nor false, so the first pass always
    // styles the button.
    if (std::exchange(shownUsable, usable) != usable) Theme::SetUsable(button, usable);
}

}  // namespace Ember::Game::UINS
