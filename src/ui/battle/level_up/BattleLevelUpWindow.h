#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "ui/battle/level_up/BattleUILevelUpSelectionNode.h"

namespace Ember::Game::UINS {

class AdvertButton;

/// The choice at a level-up: take a card, reroll them, skip for gold, or take them all for an advert.
class BattleLevelUpWindow : public UIBase {
public:
    /// What a skip pays.
    static constexpr unsigned goldNumber = 20;

    void Open(ShowType type, bool isLast) override;
    /// For the display, whose `CloseLevelUpWindow` also brings itself back.
    void Close() override;
    /// `isRefresh` is false for a new level's offer and true after a reroll.
    void SetupData(const Offer& selection, bool isRefresh);

    /// The first `itemCount` show the offer.
    std::vector<Handle<BattleUILevelUpSelectionNode>> nodes;
    int itemCount = 0;

    // Other editions' ways with the window. No control leads to them.

    void NoramlData(Offer selection);
    void AfricaData(const Offer& selection);
    void OnRefreshButtonClicked();
    void OnAfricaRefreshBtn();
    void AfricaGetLastReward();

    Node Layout() override;

protected:
    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    void DealCards(const Offer& selection);
    void RefreshAdRefreshBtn();
    void RefreshSkipBtn();

    void OnChoose(BattleUILevelUpSelectionNode& node);
    void OnTarnwellRefreshBtn();
    void OnAdRefreshWatched();
    void OnSkipButtonClicked();

    Node Controls();

    int tarnwellAdIsRefreshAd = 1;  ///< Advert rerolls left in this battle.
    bool testGetAllFlag = false;    ///< The take-all advert was watched, and the game has yet to resume.

    Handle<Animator> lightImg;
    Handle<SceneObject> luckTip;
    Handle<Button> refreshBtn;
    Handle<AdvertButton> adRefreshBtn;
    Handle<Label> refreshCountTxt;
    Handle<Button> skipBtn;
    Handle<AdvertButton> getAllBtn;
};

}  // namespace Ember::Game::UINS
