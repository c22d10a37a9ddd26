#pragma once

#include <vector>

#include "core/data/HallRecords.h"
#include "engine/ui/Button.h"
#include "progression/rewards/Today.h"
#include "ui/common/RewardIcon.h"

namespace Ember::Game::UINS {

/// One reward of a sign-in day, over its amount or its name.
class SignRewardCell : public View {
public:
    void SetData(const SiginDayReward& reward, ClaimState state);

    Node Layout() override;

private:
    Handle<RewardIcon> icon;
    Handle<Label> rewardNumberTxt;
};

/// The card of one sign-in day. Touching it claims the day.
class SevenSignPanelItem : public View {
public:
    void SetData(const SevenSignData& day);

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBgBtn();

    const SevenSignData* sevenSignData = nullptr;

    Handle<Button> bgBtn;
    Handle<Label> title;
    Handle<SceneObject> frameImg;
    Handle<SceneObject> claimTag;
    Handle<SceneObject> rewardRow;
    std::vector<Handle<SignRewardCell>> rewardStructs;
};

}  // namespace Ember::Game::UINS
