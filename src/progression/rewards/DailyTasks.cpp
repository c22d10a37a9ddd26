/*
 * Tracks daily tasks through pairs of fields in the save, a counter and a claimed flag, that one
 * table ties to the task types. RefreshDailyTask resets them by that table when the UTC day
 * changes, and a task's state is worked out from them on each call. The finish-all task has no
 * counter of its own; its progress is the number of other tasks that are done.
 */
#include "progression/rewards/DailyTasks.h"

#include <algorithm>

#include "core/data/GameDataSystem.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/rewards/BattlePassHelper.h"

namespace Ember::Game::UINS::DailyTasks {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveData;
using SaveNS::SaveManager;

// Pointers to members let the same code read or reset the fields of any task. The counter is null
// for the finish-all task, so test for that before reading through it.
struct TaskFields {
    int SaveData::*counter;
    bool SaveData::*claimed;
};

/// By `DailyTaskType`.
constexpr std::array<TaskFields, 6> taskFields{{
    {&SaveData::dailyTaskLevel, &SaveData::getDailyTaskLevel},
    {&SaveData::dailyTaskKill, &SaveData::getDailyTaskSkill},
    {&SaveData::dailyTaskAd, &SaveData::getDailyTaskAd},
    {&SaveData::dailyTaskPassStageNumer, &SaveData::getDailyTaskPassStageNumer},
    {&SaveData::dailyTaskStartStagenumber, &SaveData::getDailyTaskStartStagenumber},
    {nullptr, &SaveData::getDailyTaskAll},
}};

const TaskFields& FieldsOf(const DailyTaskData& task) {
    // The lookup throws for a type outside the table.
    return taskFields.at(static_cast<size_t>(task.dailyTaskType));
}

bool IsFinishAll(const DailyTaskData& task) {
    return task.dailyTaskType == DailyTaskData::DailyTaskType::FinishAllDailyTask;
}

}  // namespace

void RefreshDailyTask() {
    SaveData& save = PlayerData();
    const DateTime now = Calendar::UtcNow();
    if (!IsToday(save.dailyTaskTime, now)) {
        save.dailyTaskTime = now.ToString();
        for (const auto& [counter, claimed] : taskFields) {
            if (counter) save.*counter = 0;
            save.*claimed = false;
        }
        AddCapped(save.playDay, 1);
    }
    // Stands outside the day check; login2Day keeps the event from being sent again.
    if (save.playDay == 2 && save.login2Day == 0) {
        save.login2Day = 1;
        AdAndPurchase::Track("Login2Day");
    }
    SaveManager::Instance().SaveData();
}

int ProgressOf(const DailyTaskData& task) {
    if (!IsFinishAll(task)) return PlayerData().*FieldsOf(task).counter;
    return static_cast<int>(std::ranges::count_if(GameData().GetAllDailyTaskDatas(), [](const DailyTaskData* other) {
        // StateOf calls back into ProgressOf, so leaving out finish-all tasks is what ends the
        // recursion.
        return !IsFinishAll(*other) && StateOf(*other) != ClaimState::Locked;
    }));
}

ClaimState StateOf(const DailyTaskData& task) {
    if (PlayerData().*FieldsOf(task).claimed) return ClaimState::Claimed;
    return ProgressOf(task) < task.taskTarget ? ClaimState::Locked : ClaimState::Claimable;
}

RecordList<DailyTaskData> InShownOrder() {
    RecordList<DailyTaskData> tasks = GameData().GetAllDailyTaskDatas();
    std::ranges::stable_sort(tasks, {}, [](const DailyTaskData* task) {
        const ClaimState state = StateOf(*task);
        // Claimed is tested first, so a claimed finish-all task drops to the end too.
        if (state == ClaimState::Claimed) return 2;
        return state == ClaimState::Claimable && !IsFinishAll(*task) ? 0 : 1;
    });
    return tasks;
}

bool HasClaimable() {
    return std::ranges::any_of(GameData().GetAllDailyTaskDatas(),
                               [](const DailyTaskData* task) { return StateOf(*task) == ClaimState::Claimable; });
}

bool Claim(const DailyTaskData& task) {
    if (StateOf(task) != ClaimState::Claimable) return false;
    PlayerData().*FieldsOf(task).claimed = true;
    BattlePassHelper::AddExp(task.battlePassExp);
    SaveManager& manager = SaveManager::Instance();
    // AddExp does not save, so this stores the flag and the experience, before the currency is
    // paid.
    manager.SaveData();
    if (task.rewardType == RewardType::Diamond) manager.TryChangeDimonds(task.rewardValue);
    if (task.rewardType == RewardType::Coin) manager.TryChangeGolds(task.rewardValue);
    return true;
}

}  // namespace Ember::Game::UINS::DailyTasks
