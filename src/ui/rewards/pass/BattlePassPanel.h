#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "progression/rewards/BattlePassHelper.h"
#include "ui/common/AdvertButton.h"

namespace Ember::Game::UINS {

/// The season's level and its two tracks of rewards, a row for each level.
class BattlePassPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    /// Also scrolls to the player's level.
    void SetData();

    Node Layout() override;

protected:
    void Awake() override;

private:
    void PlayVideoComplete();
    void OnOneKeyGetBtn();
    void ShowWhetherClaimable();

    BattlePassHelper::RewardLists rewards;

    Handle<ListView> scrollor;
    Handle<Label> levelTxt;
    Handle<Image> expProImg;
    Handle<Label> expProTxt;
    Handle<Label> RemainTime;
    Handle<Label> upTrackTxt;
    Handle<AdvertButton> buyBtn;
    Handle<Button> oneKeyGetBtn;
    Handle<Button> returnBtn;
};

}  // namespace Ember::Game::UINS
