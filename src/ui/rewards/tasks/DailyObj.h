#pragma once

#include "core/data/GameDataCollection.h"
#include "engine/ui/ListView.h"
#include "ui/common/RewardIcon.h"

namespace Ember::Game::UINS {

/// The row of one daily task. Touching it claims a finished task.
class DailyTaskItem : public View {
public:
    void SetData(const DailyTaskData& task);

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBgBtn();

    const DailyTaskData* data = nullptr;

    Handle<Button> bgBtn;
    Handle<Label> nameTxt;
    Handle<Label> desTxt;
    Handle<Image> proImg;
    Handle<Label> proTxt;
    Handle<RewardIcon> rewardIcon;
    Handle<SceneObject> claimTag;
    Handle<Label> battlePassRewardExp;
    Handle<SceneObject> battlePassDoubleImg;
};

/// The list of today's tasks.
class DailyObj : public View {
public:
    /// Sorts the rows afresh. A row that is claimed keeps its place until then.
    void SetData();

    Node Layout() override;

private:
    RecordList<DailyTaskData> tasks;
    Handle<ListView> scrollor;
};

}  // namespace Ember::Game::UINS
