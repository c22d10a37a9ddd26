#pragma once

#include <vector>

#include "core/data/Reward.h"
#include "core/data/RolePropertyType.h"

namespace Ember::Game {

/// One stat of the hero, as a power-up. Its id is the number of its type.
struct PropertyData : DesignRecord {
    enum class ValueType { Int, Float, Percentage };

    RolePropertyType propertyType = RolePropertyType::None;
    const Sprite* icon = nullptr;
    std::string propertyName, propertyName_cn, propertyNameLocal = "Null";
    std::string description, description_cn, propertyDescLocal = "Null";
    ValueType valueType = ValueType::Int;  ///< How its value is shown.
    int initialValue = 0;
    int upgradeValue = 0;  ///< Gained with each level.
    int maxLevel = 0;
    int basePrice = 0;
    float Index = 0;                  ///< Order among the power-ups.
    bool invisible = false;           ///< Not among a role's attributes.
    bool invisibleInUpPanle = false;  ///< Not among the power-ups.
    bool tarnwellInvisible = false;   ///< Not among the power-ups of this edition.

    // Prices in diamonds and those of other editions, which this one does not charge.
    bool isNeedDimonds = false, tarnwellIsNeedDimonds = false, africaInvisible = false;
    int needDimondsLevel = 0, tarnwellNeedDimondsLevel = 0;
    int tarnwellBasePrice = 0, africaBasePrice = 0;
    std::vector<int> DimondsList, tarnwellDimondsList;

    std::string GetName() const { return LocalizedText(propertyName, propertyName_cn, propertyNameLocal); }
    std::string GetDescription() const { return LocalizedText(description, description_cn, propertyDescLocal); }
    int UseBasePrice() const { return basePrice; }
};

struct AchivementData : DesignRecord, Reward {
    using RewardType = Game::RewardType;
    enum class AchivementType {
        ItemUpgrade,
        TalentSurvival,
        TalentUpgrade,
        EKPoint,
        TotalCoins,
        TalentWin,
        EndlessModeLevel,
    };

    const Sprite* icon = nullptr;
    AchivementType achivementType = AchivementType::ItemUpgrade;
    const ItemData* item = nullptr;
    const TalentData* talent = nullptr;  ///< Null for any talent.
    const MapData* map = nullptr;
    int value = 0;  ///< The number to reach.

    /// The condition, in words.
    std::string GetDescription() const;

    /// For design tools: those words as they were last stored.
    std::string description;
    void StoreDescription() { description = GetDescription(); }
};

/// An entry of the collection book.
struct HandbookData : DesignRecord {
    enum class HandbookType { Item, Collection };

    HandbookType handbookType = HandbookType::Item;
    const ItemData* itemData = nullptr;       ///< `Item`
    const DropData* colletionData = nullptr;  ///< `Collection`
};

struct DailyTaskData : DesignRecord, Reward {
    enum class DailyTaskType { UpLevel, KillMonster, WatchAd, PassStage, BeginStage, FinishAllDailyTask };

    std::string dailyTaskName, dailyTaskName_cn, dailyTaskNameLocal;
    std::string dailyTaskDescribe, dailyTaskDescribe_cn, dailyTaskDescLocal;
    DailyTaskType dailyTaskType = DailyTaskType::UpLevel;
    int taskTarget = 0;  ///< The count to reach.
    int battlePassExp = 0;

    std::string GetName() const { return LocalizedText(dailyTaskName, dailyTaskName_cn, dailyTaskNameLocal); }
    std::string GetDescribe() const {
        return LocalizedText(dailyTaskDescribe, dailyTaskDescribe_cn, dailyTaskDescLocal);
    }
};

/// One day of the sign-in week.
struct SevenSignData : DesignRecord {
    int Day = 0;
    std::vector<SiginDayReward> RewardList;
};

struct battlePassLevelReward {
    int level = 0;
    std::vector<EndlessModeRewardInfo> nomalReward;  ///< The free track.
    std::vector<EndlessModeRewardInfo> upReward;     ///< The upgraded track.
};

/// The rewards of one season.
struct BattlePassRewardData {
    int internalID = 0;
    std::vector<battlePassLevelReward> Reward;
};

struct BattlePassData : DesignRecord {
    int baseExp = 0;        ///< Needed for the first level.
    int LeveladdExp = 0;    ///< Each further level needs this much more.
    int vectoryAddExp = 0;  ///< Earned by a won run.
    int failAddExp = 0;     ///< Earned by a lost one.
    std::vector<BattlePassRewardData> BattlePassRewardDatas;
};

}  // namespace Ember::Game
