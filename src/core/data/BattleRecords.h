#pragma once

#include <cstdint>
#include <vector>

#include "core/data/DesignRecord.h"
#include "core/data/Reward.h"

namespace Ember::Game {

/// What a hit may do to an enemy besides damage. The battle reads its copy in the blob.
struct BuffData : DesignRecord {
    enum class BuffType : int32_t { PushBack, SlowDown };

    const Sprite* icon = nullptr;
    std::string buffName;
    BuffType type = BuffType::PushBack;
    float condition = 0;  ///< Seconds that a slow-down lasts.
    double value = 0;     ///< The strength.
};

enum class DropType : int32_t {
    Coin,
    Hp,
    CollectAllExp,
    Lucky,
    Chest,
    ClearAllEnemy,
    Freeze,
    TempWeapon,
    Equip,
    CollectAllGold,
};

/// Something that an enemy leaves behind.
struct DropData : DesignRecord {
    const Sprite* icon = nullptr;
    std::string dropName, dropName_cn, dropNameLocal = "null";
    DropType dropType = DropType::Coin;
    int chestRank = 0;
    bool mustCloseToPick = false;  ///< The hero has to walk onto it.
    int count = 0;                 ///< Coins, hit points and so on; for a chest 1 is bronze, 2 silver, 3 gold.
    float chance = 0;              ///< Of a chest, from 0 to 1.

    std::string GetName() const { return LocalizedText(dropName, dropName_cn, dropNameLocal); }
};

/// A starting talent: the weapon and the hidden passive item that a run begins with.
struct TalentData : DesignRecord {
    std::string talentName, talentName_cn, talentNameLocal = "Null";
    std::string talentDescribe, talentDescription_cn, talentDescLocal = "Null";
    const ItemData* weapon = nullptr;
    const ItemData* passiveSkill = nullptr;
    const AchivementData* achivement = nullptr;  ///< Unlocks it; null when it is there from the start.
    float TalentIndex = 0;                       ///< Display order.

    std::string GetName() const { return LocalizedText(talentName, talentName_cn, talentNameLocal); }
    std::string GetDescription() const { return LocalizedText(talentDescribe, talentDescription_cn, talentDescLocal); }
};

struct EndlessModeRewardData {
    std::vector<EndlessModeRewardInfo> endlessModeRewards;        ///< One for each level.
    std::vector<EndlessModeRewardInfo> endlessModeRepeatRewards;  ///< For clearing a level again.
};

/// A stage.
struct MapData : DesignRecord {
    const Sprite* icon = nullptr;
    std::string mapName, mapName_cn, mapNameLocal = "null";
    std::string mapDescribe, mapDescribe_cn, mapDescLocal = "null";
    int mapDex = 0;                                  ///< The ground; 0 picks one at random.
    const AchivementData* achivementData = nullptr;  ///< Unlocks it.
    std::string enemySpawnerData;                    ///< The name of its spawn schedule.
    float playTime = 420;                            ///< Seconds; 0 is no limit.
    std::string musicPlayList;
    bool invisible = false;  ///< The tutorial's map.
    bool isEndlessMode = false;
    EndlessModeRewardData endlessModeRewardData;
    std::vector<equipStruct> equipDropList;

    std::string GetName() const { return LocalizedText(mapName, mapName_cn, mapNameLocal); }
    std::string GetDescription() const { return LocalizedText(mapDescribe, mapDescribe_cn, mapDescLocal); }
};

}  // namespace Ember::Game
