#pragma once

#include "core/panels/UIBase.h"
#include "progression/Offers.h"

namespace Ember::Game::UINS {

/// The choice of a card at a level-up. It pauses the run while it is shown.
class BattleLevelUpWindow : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    /// `isRefresh` is false for a new level's offer and true after a reroll.
    void SetupData(const Offer& selection, bool isRefresh);

    Node Layout() override;
};

}  // namespace Ember::Game::UINS
