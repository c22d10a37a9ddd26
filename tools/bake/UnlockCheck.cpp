/*
 * Refuses design data in which a map, talent, root item, piece of equipment or achievement can
 * never be unlocked. Reach keeps one set of granted records and repeats its pass over the reward
 * sources until the set stops growing. The Has overloads answer from that set, both during the
 * passes, where a reward may depend on an earlier one, and afterwards for CheckUnlocks, which
 * fails at the source of the first record out of reach.
 */
#include "bake/Steps.h"

namespace Ember::Bake {
namespace {

using namespace Game;

/// Plays through the design data: from what a new player has, collects every reward within reach until none is left.
class Reach {
public:
    explicit Reach(const GameDataCollection& design) : design(design) {
        size_t before = 0;
        // Repeating makes the order of the records irrelevant. If achievement A needs map M, and M
        // is the reward of B, listed after A, then round one grants B and M, round two A, and
        // round three adds nothing and ends the loop.
        do {
            before = granted.size();
            CollectRewards();
        } while (granted.size() != before);
    }

    bool Has(const AchivementData& achievement) const { return granted.contains(&achievement); }
    // A talent or an ordinary map that names no achievement is open from the start.
    bool Has(const TalentData& talent) const { return !talent.achivement || granted.contains(&talent); }
    bool Has(const MapData& map) const {
        // Endless maps share one unlock, so a single EndlessMode reward opens them all.
        return map.isEndlessMode ? granted.contains(&endlessMode) : !map.achivementData || granted.contains(&map);
    }
    bool Has(const ItemData& item) const {
        const ItemData& root = *item.GetRootItem();
        // Levels are judged by their root item. An active skill must be granted unless it is
        // hidden; other items depend on their achievement alone.
        if (root.isAciveSkill) return root.isHiddenItem || granted.contains(&root);
        return !root.achivement || Has(*root.achivement);
    }
    // Grant enters equipment by its PriceData, so the lookup has to use the same record.
    bool Has(const EquipData& equipment) const { return equipment.isDefault || granted.contains(equipment.PriceData); }

private:
    void CollectRewards() {
        for (const SevenSignData* day : design.allSevenSignData) GrantAll(day->RewardList);
        for (const BattlePassData* pass : design.allBattlePassData) CollectFrom(*pass);
        for (const RoleData* role : design.allRoleData) {
            const bool isBonus =
                role->rewardType == RewardType::Skill || role->rewardType == RewardType::EquipFrameDrop;
            // A role is itself passed on as a reward, but only if it is not hidden and its bonus
            // is one of these two kinds.
            if (isBonus && !role->isHide) Grant(*role);
        }
        for (const MapData* map : design.allMapData) {
            // These rewards count only once the mode itself has been reached, which may take
            // another round.
            if (map->isEndlessMode && Has(*map)) GrantAll(map->endlessModeRewardData.endlessModeRewards);
        }
        for (const AchivementData* achievement : design.allAchivementData) {
            if (!CanBeMet(*achievement)) continue;
            granted.insert(achievement);
            Grant(*achievement);
        }
    }

    void CollectFrom(const BattlePassData& pass) {
        for (const BattlePassRewardData& season : pass.BattlePassRewardDatas) {
            for (const battlePassLevelReward& level : season.Reward) {
                GrantAll(level.nomalReward);
                GrantAll(level.upReward);
            }
        }
    }

    bool CanBeMet(const AchivementData& achievement) const {
        // The end of a run never tests this kind.
        if (achievement.achivementType == AchivementData::AchivementType::EndlessModeLevel) return false;
        if (const ItemData* item = achievement.item) {
            // Here value is a level: if the lookup for 7 gives a record of level 5, the
            // achievement cannot be met. An achievement with an item is decided by that item
            // alone.
            return Has(*item) && item->GetItemByNextLevel(achievement.value)->Level >= achievement.value;
        }
        return (!achievement.talent || Has(*achievement.talent)) && (!achievement.map || Has(*achievement.map));
    }

    template <class Rewards>
    void GrantAll(const Rewards& rewards) {
        for (const Reward& reward : rewards) Grant(reward);
    }

    void Grant(const Reward& reward) {
        // The tests do not exclude each other, since one reward may grant several things.
        if (reward.rewardType == RewardType::EndlessMode) granted.insert(&endlessMode);
        if (reward.rewardMap) granted.insert(reward.rewardMap);
        if (reward.rewardTalent) granted.insert(reward.rewardTalent);
        if (reward.itemDataData) granted.insert(reward.itemDataData);
        if (reward.equpData) granted.insert(reward.equpData->PriceData);
    }

    const GameDataCollection& design;
    // Used only for its address, which stands in the granted set for the mode as a whole.
    const DesignRecord endlessMode;
    std::set<const DesignRecord*> granted;
};

}  // namespace

void CheckUnlocks(Bakery& bakery) {
    const GameDataCollection& design = *bakery.design;
    const Reach reach(design);
    const auto check = [&](const auto& records) {
        for (const auto* record : records) {
            if (!reach.Has(*record)) bakery.SourceOf(*record).Fail("no player can ever unlock this");
        }
    };
    check(design.allMapData);
    check(design.allTalentData);
    check(design.rootItems);
    check(design.allEquipData);
    check(design.allAchivementData);
}

}  // namespace Ember::Bake
