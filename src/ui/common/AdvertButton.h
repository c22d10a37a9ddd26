#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/panels/UIExtention.h"
#include "core/publishing/BehaviourTrack.h"

namespace Ember::Game::UINS {

/// A button that pays with a rewarded advert. It is usable while an advert is ready and greyed otherwise.
/// `Theme::AdButton` and `Theme::BattleAdButton` make one.
class AdvertButton : public Component {
public:
    BehaviourTrack track{};
    /// Follows the track's name in analytics.
    std::string addInfo;
    /// Sent with every request, unless empty.
    std::string clickEvent;
    /// The panel's own condition, such as a daily quota.
    bool available = true;
    /// Once adverts are removed, its mark says so.
    bool followsRemoveAd = false;
    /// The state that its animator plays once adverts are removed, unless empty.
    std::string removedState;
    Handle<Button> button;
    Handle<Image> mark;

    /// Wires the click. `reward` runs once an advert has been watched to its end, unless the button is gone by then.
    void OnWatched(std::function<void()> reward, ButtonSound sound = ButtonSound::ComfirmBig);
    /// Shows the advert, as a click does.
    void Request() { Request(reward); }
    /// For a panel that wires the click itself, to check or note something first.
    void Request(std::function<void()> promised);

    /// Tells analytics that the advert is on offer, once until `ReportClosed`.
    void ReportShown();
    /// Does nothing unless it was reported as shown.
    void ReportClosed();
    /// The offer was taken for good, so its closing is not reported.
    void Withdraw() { reported = false; }

protected:
    void OnEnable() override { Update(); }
    void Update() override;

private:
    std::function<void()> reward;
    std::optional<bool> shownUsable;
    bool shownRemoved = false;
    bool reported = false;
};

}  // namespace Ember::Game::UINS
