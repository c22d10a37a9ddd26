#pragma once

#include <span>

#include "core/data/GameDataCollection.h"
#include "engine/platform/Calendar.h"
#include "progression/EquipChests.h"

// Every grant edits the save and saves it, and only then pays out gold and diamonds.

namespace Ember::Game::UINS {

/// A reward by id. Equipment goes by the id of its frame, and a `SkillPos` has its slot, from 1, as its number.
struct RewardEntry {
    RewardType type = RewardType::None;
    int id = 0;
    int number = 0;

    static RewardEntry From(const Reward& reward);
};

/// What a gift pack may hold. The numbers are the publishing service's.
enum class GoodsType {
    Gold = 1,
    Diamond,
    RemoveAdCard,
    Map,
    Talent,
    ActiveSkill,
    EquipPieces,
    GoldBox,
    SkillPos,
    Role,
    EndlessMode,
    SliverBox,
    MonthCardMiddle,
    MonthCardHigh,
    BattlePass,
    NewAdCard,
    NewSpeedAgentCard,
};

struct Goods {
    GoodsType type{};
    int id = 0;
    int number = 0;
};

namespace UIHelper {

/// Grants all kinds but chests.
void GetReward(std::span<const RewardEntry> reward);
/// Grants all kinds but chests and currency.
void GetReward(RewardType rewardType, int id, int number);

/// These two grant all kinds, and pay diamonds for a third skill slot that is open already.
/// A role granted by the first brings no bonus.
void SaveEndlessReward(const EndlessModeRewardInfo& data);
void SaveEndlessReward(std::span<const EndlessModeRewardInfo> reward);

/// Marks them as reached and grants their rewards, chests and role bonuses excepted.
void GrantAchivements(const RecordList<AchivementData>& reached);

/// With a chest among the goods, one held chest is opened at once: the caller reveals what is returned.
[[nodiscard]] RolledChest GetGoodsReward(std::span<const Goods> goods);

/// Moves a card's stored end on by 30 days, counted from `now` if it has run out or cannot be read.
void ExtendCard(std::string& end, DateTime now = Calendar::Now());

}  // namespace UIHelper
}  // namespace Ember::Game::UINS
