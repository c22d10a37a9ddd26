#include "progression/Stages.h"

#include <algorithm>
#include <limits>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "progression/TemporaryValue.h"

namespace Ember::Game::UINS {

using SaveNS::PlayerData;

bool Stages::IsUnlocked(const MapData& map) {
    return !map.achivementData || PlayerData().unlockedMaps.contains(map.internalID);
}

const AchivementData* Stages::AchivementFor(const MapData& map) {
    for (const AchivementData* achivement : GameData().GetAllAchivementData()) {
        if (achivement->rewardType == RewardType::Map && achivement->rewardMap == &map) return achivement;
    }
    return nullptr;
}

void Stages::InitSkillAndEquip() {
    TemporaryValue::EquipDatas.clear();
    for (const int id : PlayerData().equipEquip) {
        if (const auto* piece = GameData().GetEquipDatasNoFrame().Find(id)) TemporaryValue::EquipDatas.push_back(piece);
    }
    TemporaryValue::ActiveItemDatas.clear();
    for (const auto& [slot, id] : PlayerData().equipActiveSkill) {
        if (const auto* skill = GameData().GetAllRootItemDic().Find(id))
            TemporaryValue::ActiveItemDatas.push_back(skill);
    }
}

void Stages::PrepareRun(const MapData& map, uint32_t wave) {
    InitSkillAndEquip();
    TemporaryValue::MapData = &map;
    TemporaryValue::CurrentWave = wave;
}

bool Endless::IsUnlocked() {
    return PlayerData().isUnlockEndlessMode || PlayerData().endlessMaxLevel != 0;
}

int Endless::NextLevel() {
    return static_cast<int>(
        std::min<int64_t>(int64_t{PlayerData().endlessMaxLevel} + 1, std::numeric_limits<int>::max()));
}

Endless::LevelState Endless::StateOf(int level) {
    if (level == NextLevel()) return LevelState::Next;
    return level < NextLevel() ? LevelState::Passed : LevelState::Locked;
}

int Endless::ListedLevels(const MapData& map) {
    constexpr size_t beyondBest = 6, fewest = 7;
    const size_t wanted = std::max(PlayerData().endlessMaxLevel + beyondBest, fewest);
    return static_cast<int>(std::min(wanted, map.endlessModeRewardData.endlessModeRewards.size()));
}

const Reward* Endless::RewardOf(const MapData& map, int level) {
    const EndlessModeRewardData& all = map.endlessModeRewardData;
    const auto& rewards = StateOf(level) == LevelState::Passed ? all.endlessModeRepeatRewards : all.endlessModeRewards;
    return level >= 1 && level <= std::ssize(rewards) ? &rewards[level - 1] : nullptr;
}

}  // namespace Ember::Game::UINS
