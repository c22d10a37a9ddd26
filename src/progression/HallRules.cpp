/*
 * Hands out the free roles and decides when the doors to tasks, shop and battle pass appear. The
 * doors share one test that only reads the save and differ in the number of runs they ask for.
 */
#include "progression/HallRules.h"

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"

namespace Ember::Game::UINS::HallRules {
namespace {

using SaveNS::PlayerData;

// With `passNumber` 0 and `playDay` 1, two runs show the tasks and the shop, and the battle pass
// waits for the third.
bool ShowsAfterRuns(uint64_t runs) {
    const SaveNS::SaveData& save = PlayerData();
    const bool isSeasoned = save.passNumber > 3 || save.playDay > 1;
    return isSeasoned || save.enterGameNumber >= runs;
}

}  // namespace

void GrantFreeRoles() {
    SaveNS::SaveData& save = PlayerData();
    bool granted = false;
    for (const RoleData* role : GameData().GetAllRoleDatas()) {
        // A role that has an entry is skipped, so its stored value is not set back, and a call
        // that adds nothing does not save.
        if (role->currency != RoleData::CurrencyType::None || save.unlockedRoles.contains(role->internalID)) continue;
        save.unlockedRoles[role->internalID] = RoleQualitHelper::GetOriginalRank(*role);
        if (save.useRole == 0) save.useRole = role->internalID;
        granted = true;
    }
    if (granted) SaveNS::SaveManager::Instance().SaveData();
}

void TestEquipSkill() {
    constexpr int pieces = 24, allSlots = 0b111;
    SaveNS::SaveData& save = PlayerData();
    save.unlockSkillNumber = allSlots;
    for (const auto& [id, frame] : GameData().GetEquipFrame()) save.equipFrame[id] = pieces;
    for (const auto& [id, skill] : GameData().GetActiveSkillData()) save.unLockActiveSkill.insert(id);
    for (const MapData* map : GameData().GetAllMapDatas()) save.unlockedMaps.insert(map->internalID);
    SaveNS::SaveManager::Instance().SaveData();
}

bool ShowsTasks() {
    return ShowsAfterRuns(1);
}

bool ShowsShop() {
    return ShowsAfterRuns(2);
}

bool ShowsBattlePass() {
    return ShowsAfterRuns(3);
}

}  // namespace Ember::Game::UINS::HallRules
