#pragma once

#include <functional>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// The rewarded advert: a card that counts down, and that can be skipped for no reward.
class AdvertOverlay : public UIBase {
public:
    /// Calls `closed` once, when the card has gone.
    void Show(std::function<void(bool watched)> closed);
    /// Skips the advert.
    void Close() override { Finish(false); }
    void Open(ShowType type, bool isLast) override;
    Node Layout() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowCountdown();
    void Finish(bool watched);

    std::function<void(bool)> onClosed;
    float secondsLeft = 0;
    Handle<Label> countdownTxt;
    Handle<Image> progressImg;
    Handle<Button> skipBtn;
};

}  // namespace Ember::Game::UINS
