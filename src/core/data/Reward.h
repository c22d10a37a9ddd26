#pragma once

#include <vector>

#include "core/data/DesignRecord.h"

namespace Ember::Game {

enum class RewardType {
    None,
    Coin,
    Map,
    Item,
    Property,
    Role,
    Talent,
    Diamond,
    EndlessMode,
    Equip,
    Skill,
    SkillPos,
    EquipFrameDrop,
    SliverBox,
    GoldBox,
};

/// One reward. Achievements, daily tasks, roles, sign-in days, endless levels and the battle pass all derive from it
/// or hold it, so one routine grants them and one widget shows them. The reference that the type needs is set.
struct Reward {
    RewardType rewardType = RewardType::None;
    int rewardValue = 0;                           ///< Coins, diamonds, chests or equipment pieces.
    const MapData* rewardMap = nullptr;            ///< `Map`
    const ItemData* rewardItem = nullptr;          ///< `Item`: a weapon or a passive item.
    const PropertyData* rewardProperty = nullptr;  ///< `Property`
    const RoleData* rewardRole = nullptr;          ///< `Role`
    const TalentData* rewardTalent = nullptr;      ///< `Talent`
    const EquipData* equpData = nullptr;           ///< `Equip` and `EquipFrameDrop`
    const ItemData* itemDataData = nullptr;        ///< `Skill`: an active skill.
    int skillPos = 0;                              ///< `SkillPos`
};

/// One weighted equipment drop.
struct equipStruct {
    const EquipData* equipData = nullptr;
    int weight = 1;
    int number = 1;  ///< Pieces.
    bool lockFrame = false;
};

/// A reward of an endless level or of the battle pass.
struct EndlessModeRewardInfo : Reward {
    bool equipDrop = false;
    std::vector<equipStruct> equipDropList;
};

using SiginDayReward = Reward;

}  // namespace Ember::Game
