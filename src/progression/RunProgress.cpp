/*
 * Measures a run against the long-term goals and records what it reached. Achievements are checked
 * against both the run and the save, while the collection book needs only the items taken. The
 * endless best is different: it reads the map and wave from `TemporaryValue`, which must therefore
 * still hold those of the run that has just ended.
 */
#include "progression/RunProgress.h"

#include <algorithm>
#include <utility>

#include "core/data/GameDataSystem.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/Grants.h"
#include "progression/TemporaryValue.h"

namespace Ember::Game::UINS::UIHelper {
namespace {

using SaveNS::PlayerData;
using SaveNS::SaveManager;

constexpr int secondsPerMinute = 60;

bool IsMet(const AchivementData& goal, const RunOutcome& run) {
    using enum AchivementData::AchivementType;
    // A goal without a talent accepts any, but a goal without a map is never met by the types that
    // use this.
    const bool runCounts = (!goal.talent || goal.talent == run.talent) && goal.map && goal.map == run.map;
    switch (goal.achivementType) {
        case ItemUpgrade:
            return goal.item && std::ranges::any_of(run.items, [&](const ItemData* item) {
                       // Compares first levels, so any level of the same chain will do if it is
                       // high enough.
                       return item->GetRootItem() == goal.item->GetRootItem() && item->Level >= goal.value;
                   });
        // Whole minutes only: 599 seconds count as 9.
        case TalentSurvival: return runCounts && run.survivalSeconds / secondsPerMinute >= goal.value;
        case TalentUpgrade: return runCounts && run.lastLevel >= goal.value;
        case TalentWin: return runCounts && !run.isFail;
        case EKPoint: return std::cmp_greater_equal(PlayerData().ekPoint, goal.value);
        case TotalCoins: return std::cmp_greater_equal(PlayerData().totalCoins, goal.value);
        default: return false;
    }
}

}  // namespace

RecordList<AchivementData> RefeshAchivement(const RunOutcome& run) {
    RecordList<AchivementData> reached;
    for (const AchivementData* goal : GameData().GetAllAchivementData()) {
        // Goals are gathered first and granted together after the loop, so none is tested against
        // a half-granted state.
        if (!PlayerData().unlockedAchivements.contains(goal->ID()) && IsMet(*goal, run)) reached.push_back(goal);
    }
    GrantAchivements(reached);
    return reached;
}

void RefreshHandBook(const RunOutcome& run) {
    const auto& index = GameData().GetHandBookCollect();
    if (const auto entries = index.find(HandbookData::HandbookType::Item); entries != index.end()) {
        for (const ItemData* item : run.items) {
            // Entries are keyed by the chain's first level, whatever level was taken. An item
            // without an entry is skipped.
            const auto entry = entries->second.find(item->GetRootItem()->ID());
            if (entry != entries->second.end()) PlayerData().unlockedHandbooks.insert(entry->second);
        }
    }
    SaveManager::Instance().SaveData();
}

bool RefreshEndlessLevel() {
    const MapData* map = TemporaryValue::MapData;
    // Waves count from 0 and the best from 1, so with a best of 5, wave 5 is the sixth level and
    // raises it to 6, while wave 4 is a replay and changes nothing.
    if (!map || !map->isEndlessMode || TemporaryValue::CurrentWave < PlayerData().endlessMaxLevel) return false;
    AddCapped(PlayerData().endlessMaxLevel, 1);
    SaveManager::Instance().SaveData();
    return true;
}

}  // namespace Ember::Game::UINS::UIHelper
