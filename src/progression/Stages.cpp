/*
 * Decides which maps and endless levels are open and sets up the next run. `Stages` fills
 * `TemporaryValue` from the save and the design data, and the battle reads it from there.
 * `Endless` derives its answers from one saved number, the best level: the next level, the state
 * of each, the length and position of the list, and which reward table applies.
 */
#include "progression/Stages.h"

#include <algorithm>
#include <limits>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "progression/TemporaryValue.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;

// Takes the first match in design order. Without a map, the reward type alone decides.
const AchivementData* FirstAchivementFor(RewardType type, const MapData* map = nullptr) {
    for (const AchivementData* achivement : GameData().GetAllAchivementData()) {
        if (achivement->rewardType == type && (!map || achivement->rewardMap == map)) return achivement;
    }
    return nullptr;
}

}  // namespace

bool Stages::IsUnlocked(const MapData& map) {
    // A map that no achievement guards is open from the start.
    return !map.achivementData || PlayerData().unlockedMaps.contains(map.internalID);
}

const AchivementData* Stages::AchivementFor(const MapData& map) {
    return FirstAchivementFor(RewardType::Map, &map);
}

void Stages::InitSkillAndEquip() {
    // Emptied first, so that calling this again replaces the old choice and does not add to it.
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
    // Keeps the address, so the map must be a lasting design record and not a temporary copy.
    TemporaryValue::MapData = &map;
    TemporaryValue::CurrentWave = wave;
}

bool Endless::IsUnlocked() {
    // A best level above 0 proves that the mode was open, even where the flag is missing.
    return PlayerData().isUnlockEndlessMode || PlayerData().endlessMaxLevel != 0;
}

const AchivementData* Endless::UnlockingAchivement() {
    return FirstAchivementFor(RewardType::EndlessMode);
}

int Endless::NextLevel() {
    // Widened before adding 1 and then capped, so a huge saved best cannot turn into a negative
    // level.
    return static_cast<int>(
        std::min<int64_t>(int64_t{PlayerData().endlessMaxLevel} + 1, std::numeric_limits<int>::max()));
}

Endless::LevelState Endless::StateOf(int level) {
    if (level == NextLevel()) return LevelState::Next;
    return level < NextLevel() ? LevelState::Passed : LevelState::Locked;
}

int Endless::ListedLevels(const MapData& map) {
    constexpr size_t beyondBest = 6, fewest = 7;
    // A best of 0 gives 7 and a best of 4 gives 10; a map with 8 rewards cuts the latter to 8.
    const size_t wanted = std::max(PlayerData().endlessMaxLevel + beyondBest, fewest);
    return static_cast<int>(std::min(wanted, map.endlessModeRewardData.endlessModeRewards.size()));
}

float Endless::ListPosition(const MapData& map) {
    constexpr int nearEnd = 3;
    if (NextLevel() <= nearEnd) return 1;
    // Also catches a map without rewards, which would otherwise lead to a division by 0 below.
    if (NextLevel() >= std::ssize(map.endlessModeRewardData.endlessModeRewards) - nearEnd) return 0;
    const int rows = ListedLevels(map);
    // With a best of 9 on a map of 30 levels, 15 are listed and the next is 10, so the list opens
    // at 5 / 15, a third of the way down.
    return static_cast<float>(rows - NextLevel()) / static_cast<float>(rows);
}

const Reward* Endless::RewardOf(const MapData& map, int level) {
    const EndlessModeRewardData& all = map.endlessModeRewardData;
    // A passed level pays from the repeat table, the next and the locked ones from the first-clear
    // table. The two may differ in length, so the range is checked against the one chosen.
    const auto& rewards = StateOf(level) == LevelState::Passed ? all.endlessModeRepeatRewards : all.endlessModeRewards;
    return level >= 1 && level <= std::ssize(rewards) ? &rewards[level - 1] : nullptr;
}

}  // namespace Ember::Game::UINS
