#pragma once

#include "engine/ui/Button.h"
#include "progression/rewards/BattlePassHelper.h"
#include "ui/common/RewardIcon.h"

namespace Ember::Game::UINS {

/// One level's reward on one track. Touching it claims it.
class BattlePassRewardItem : public View {
public:
    explicit BattlePassRewardItem(BattlePassHelper::Track track) : track(track) {}

    /// Hides itself for a reward that is none.
    void SetData(const Reward& reward, int rowLevel);

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBgBtn();

    BattlePassHelper::Track track;
    int level = 0;

    Handle<Button> bgBtn;
    Handle<RewardIcon> icon;
    Handle<Label> nameTxt;
    Handle<SceneObject> lightFrame;
    Handle<SceneObject> lockImg;
};

/// The row of one level: its number on the progress rail, between its two rewards. It follows claims by itself.
class BattlePassItem : public View {
public:
    static constexpr float height = 262;

    void SetData(int index, const Reward& nomaldata, const Reward& updata);

    Node Layout() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    int rowLevel = 0;
    Reward nomalData, upData;

    Handle<SceneObject> blueBg, violetBg;
    Handle<SceneObject> rail;
    Handle<Image> levelPro;
    Handle<Image> levelImg;
    Handle<Label> levelTxt;
    Handle<BattlePassRewardItem> nomalReward, upReward;
};

}  // namespace Ember::Game::UINS
