/*
 * Compares the save with the design data and adds unlocks that are missing. Three passes look at
 * achievements, roles and endless levels in turn, all on the same save in memory, and one save at
 * the end stores the result. Unlocks go into sets and maps by id, so one that is already there is
 * not added again.
 */
#include "progression/SaveRepair.h"

#include <algorithm>

#include "core/data/GameDataSystem.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "progression/Grants.h"

namespace Ember::Game::UINS::UIHelper {
namespace {

using SaveNS::SaveData;

/// The level that a player has reached once the first endless level is cleared.
constexpr uint32_t endlessProvenLevel = 2;

// Handles only skills and equipment drops; a reward of another type passes through without effect.
// `try_emplace` reports true only when it made the entry, so an existing drop unlock keeps its
// value and brings no further piece.
void RestoreSkillOrDrop(SaveData& save, const Reward& reward) {
    const RewardEntry entry = RewardEntry::From(reward);
    if (entry.type == RewardType::Skill) save.unLockActiveSkill.insert(entry.id);
    // The piece comes with the unlock, so only when that was missing.
    if (entry.type == RewardType::EquipFrameDrop && save.UnLockEquipFrameDrop.try_emplace(entry.id, 0).second) {
        AddCapped(save.equipFrame[entry.id], 1);
    }
}

void RepairAchivements(SaveData& save) {
    for (const AchivementData* achivement : GameData().GetAllAchivementData()) {
        // Only achievements already reached are repaired; none is granted here.
        if (!save.unlockedAchivements.contains(achivement->ID())) continue;
        const RewardEntry entry = RewardEntry::From(*achivement);
        if (entry.type == RewardType::Map) save.unlockedMaps.insert(entry.id);
        if (entry.type == RewardType::Talent) save.unlockedTalents.insert(entry.id);
        if (entry.type == RewardType::EndlessMode) save.isUnlockEndlessMode = true;
        RestoreSkillOrDrop(save, *achivement);
    }
}

void RepairRoles(SaveData& save) {
    for (const RoleData* role : GameData().GetAllRoleDatas()) {
        if (save.unlockedRoles.contains(role->ID())) {
            // For a role already owned, only its reward is checked.
            RestoreSkillOrDrop(save, *role);
        } else if (RoleQualitHelper::GetOriginalRank(*role) < 1) {
            // Roles with an original rank below 1 belong to every player, so a missing one is
            // added at level 0.
            save.unlockedRoles[role->ID()] = 0;  // Its bonus follows at the next launch.
        }
    }
}

void RepairEndlessMode(SaveData& save) {
    if (save.endlessMaxLevel < endlessProvenLevel) return;
    // Set before the map is looked up, so the mode opens even if the design data have no endless
    // map.
    save.isUnlockEndlessMode = true;
    const MapData* endless = GameData().GetEndlessMode();
    if (!endless) return;
    const auto& rewards = endless->endlessModeRewardData.endlessModeRewards;
    // Index 0 is level 1. With a best of 5 and only 3 rewards in the table, the loop stops after
    // 3.
    for (size_t level = 0; level < std::min<size_t>(save.endlessMaxLevel, rewards.size()); ++level) {
        const Reward& reward = rewards[level];
        if (reward.itemDataData || (reward.equpData && reward.equpData->isEquip)) RestoreSkillOrDrop(save, reward);
    }
}

}  // namespace

void GameInitVerify() {
    SaveData& save = SaveNS::PlayerData();
    // Lifts a stored 0 or less to 1 and leaves higher numbers alone.
    save.unlockSkillNumber = std::max(save.unlockSkillNumber, 1);
    RepairAchivements(save);
    RepairRoles(save);
    RepairEndlessMode(save);
    SaveNS::SaveManager::Instance().SaveData();
}

}  // namespace Ember::Game::UINS::UIHelper
