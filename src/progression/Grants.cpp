/*
 * Turns rewards, gift-pack goods and achievements into changes of the player's save. A `Grant`
 * edits the save in place but only adds up gold and diamonds, which are paid once the save is
 * written. Goods and rewards meet in `RewardEntry`, so one switch holds the effects they share,
 * while chests, cards and the pass are handled beside it. The callers differ in whether a role
 * brings its bonus and in when a bought slot is tracked.
 */
#include "progression/Grants.h"

#include "core/data/GameDataSystem.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::SaveManager;

constexpr int lastSkillSlot = 3;
constexpr int diamondsForSpareSlot = 1000;
constexpr int cardDays = 30;
constexpr int removeAdCardMonths = 100 * 12;

int IdOf(const DesignRecord* record) {
    return record ? record->ID() : 0;
}

// A date that cannot be parsed falls back to the default `DateTime`, so that `now` wins over it.
DateTime Later(const std::string& stored, DateTime now) {
    return std::max(DateTime::Parse(stored).value_or(DateTime()), now);
}

void TrackSlotBought() {
    AdAndPurchase::Track("BuySkillPos");
}

/// One grant under way: the changes that all kinds of grant have in common, and the currency to pay at its end.
class Grant {
public:
    SaveNS::SaveData& save = SaveNS::PlayerData();
    int gold = 0;
    int diamonds = 0;

    /// Everything but chests.
    void Apply(const RewardEntry& entry) {
        const auto [type, id, number] = entry;
        switch (type) {
            case RewardType::Coin: return AddCapped(gold, number);
            case RewardType::Diamond: return AddCapped(diamonds, number);
            case RewardType::Map: save.unlockedMaps.insert(id); return;
            case RewardType::Item: save.unlockItems.insert(id); return;
            case RewardType::Talent: save.unlockedTalents.insert(id); return;
            case RewardType::Skill: save.unLockActiveSkill.insert(id); return;
            // `try_emplace` keeps the value of a property that is already unlocked, where an
            // assignment would set it back to 0.
            case RewardType::Property: save.unlockedPropertys.try_emplace(id, 0); return;
            case RewardType::EndlessMode: save.isUnlockEndlessMode = true; return;
            case RewardType::Equip: return AddCapped(save.equipFrame[id], number);
            // Each slot is a bit of its own, so granting the third does not open the second, and
            // granting one twice changes nothing.
            case RewardType::SkillPos: save.unlockSkillNumber |= SlotBit(number); return;
            case RewardType::EquipFrameDrop:
                // The entry made here is what lets `GetDropChset` drop equipment that is not a
                // default one.
                AddCapped(save.UnLockEquipFrameDrop[id], number);
                return AddCapped(save.equipFrame[id], 1);
            case RewardType::Role:
                if (const RoleData* role = VisibleRole(id); role && StepTowards(*role)) AddBonusOf(*role);
                return;
            default: return;
        }
    }

    /// As `Apply`, but a role takes its step whether it is visible or not and brings no bonus, and a drop's count
    /// stays.
    void ApplyPlainly(const Reward& reward) {
        RewardEntry entry = RewardEntry::From(reward);
        // Adding 0 leaves the count as it is, yet `Apply` still makes the entry that
        // `GetDropChset` looks for, and still adds one piece.
        if (entry.type == RewardType::EquipFrameDrop) entry.number = 0;
        if (entry.type != RewardType::Role) return Apply(entry);
        if (reward.rewardRole) StepTowards(*reward.rewardRole);
    }

    /// What endless levels and the pass grant beyond the rest. False when the reward is none of it.
    bool ApplyEndlessExtra(const Reward& reward) {
        // A chest reward counts as one chest, whatever its `rewardValue`.
        if (reward.rewardType == RewardType::SliverBox) {
            AddCapped(save.sliveBox, 1);
        } else if (reward.rewardType == RewardType::GoldBox) {
            AddCapped(save.goldenBox, 1);
        } else if (IsLastSlot(RewardEntry::From(reward)) && HasLastSlot()) {
            AddCapped(diamonds, diamondsForSpareSlot);
        } else {
            return false;
        }
        return true;
    }

    void Apply(const Goods& goods) {
        const auto [type, id, number] = goods;
        switch (type) {
            case GoodsType::Gold: return Apply(RewardEntry{RewardType::Coin, id, number});
            case GoodsType::Diamond: return Apply(RewardEntry{RewardType::Diamond, id, number});
            case GoodsType::Map: return Apply(RewardEntry{RewardType::Map, id});
            case GoodsType::Talent: return Apply(RewardEntry{RewardType::Talent, id});
            case GoodsType::ActiveSkill: return Apply(RewardEntry{RewardType::Skill, id});
            case GoodsType::EndlessMode: return Apply(RewardEntry{RewardType::EndlessMode});
            case GoodsType::GoldBox: return AddCapped(save.goldenBox, number);
            case GoodsType::SliverBox: return AddCapped(save.sliveBox, number);
            case GoodsType::BattlePass: save.isBattlePassBuy = true; return;
            case GoodsType::MonthCardMiddle: return UIHelper::ExtendCard(save.monthCardMiddle);
            case GoodsType::MonthCardHigh: return UIHelper::ExtendCard(save.monthCardHigh);
            case GoodsType::NewAdCard: return UIHelper::ExtendCard(save.newAdCardEndTime);
            case GoodsType::NewSpeedAgentCard: return UIHelper::ExtendCard(save.newSpeedAgentCardEndTime);
            case GoodsType::RemoveAdCard:
                save.monthCardLow = Later(save.monthCardLow, Calendar::Now()).AddMonths(removeAdCardMonths).ToString();
                save.removeAd = 1;
                return;
            case GoodsType::EquipPieces:
                // Goods name the equipment itself, while its pieces are stored under the id of its
                // `PriceData`, so the id is translated here. An unknown equipment grants nothing.
                if (const EquipData* equip = GameData().GetEquipDatasNoFrame().Find(id)) {
                    Apply(RewardEntry{RewardType::Equip, IdOf(equip->PriceData), number});
                }
                return;
            case GoodsType::SkillPos:
                if (id == lastSkillSlot) TrackSlotBought();
                return Apply(RewardEntry{RewardType::SkillPos, 0, id});
            case GoodsType::Role:
                if (const RoleData* role = VisibleRole(id)) {
                    // A role among goods is owned at once, whatever steps were missing, and its
                    // bonus is added even if it was owned before.
                    save.unlockedRoles[id] = 0;
                    AddBonusOf(*role);
                }
                return;
        }
    }

    static bool IsLastSlot(const RewardEntry& entry) {
        return entry.type == RewardType::SkillPos && entry.number == lastSkillSlot;
    }
    bool HasLastSlot() const { return (save.unlockSkillNumber & SlotBit(lastSkillSlot)) != 0; }

    void Close() const {
        SaveManager& manager = SaveManager::Instance();
        manager.SaveData();
        if (gold != 0) manager.TryChangeGolds(gold);
        if (diamonds != 0) manager.TryChangeDimonds(diamonds);
    }

private:
    // Slots 1, 2 and 3 give 1, 2 and 4. Any other number gives 0, which opens nothing and keeps
    // the shift within range.
    static int SlotBit(int slot) { return slot >= 1 && slot <= lastSkillSlot ? 1 << (slot - 1) : 0; }
    static const RoleData* VisibleRole(int id) { return GameData().GetAllRoleDataDic().Find(id); }

    /// True when the role is owned after this step.
    bool StepTowards(const RoleData& role) {
        // `unlockedRoles` holds the steps still missing, and a role without an entry starts from
        // its original rank. From 3, the steps store 2, 1 and 0, and the third returns true. A
        // role already at 0 stays there and returns true again, so `Apply` adds its bonus once
        // more.
        const int missing = save.unlockedRoles.GetOr(role.ID(), RoleQualitHelper::GetOriginalRank(role));
        save.unlockedRoles[role.ID()] = std::max(missing, 1) - 1;
        return missing <= 1;
    }

    // A role is itself a `Reward`, and its bonus is the reward it carries. With only these two
    // kinds let through, a role cannot grant another role, and the calls cannot go round in a
    // circle.
    void AddBonusOf(const RoleData& role) {
        if (role.rewardType == RewardType::EquipFrameDrop || role.rewardType == RewardType::Skill) ApplyPlainly(role);
    }
};

}  // namespace

RewardEntry RewardEntry::From(const Reward& reward) {
    const RewardType type = reward.rewardType;
    switch (type) {
        case RewardType::Map: return {type, IdOf(reward.rewardMap)};
        case RewardType::Item: return {type, IdOf(reward.rewardItem)};
        case RewardType::Property: return {type, IdOf(reward.rewardProperty)};
        case RewardType::Role: return {type, IdOf(reward.rewardRole)};
        case RewardType::Talent: return {type, IdOf(reward.rewardTalent)};
        case RewardType::Skill: return {type, IdOf(reward.itemDataData)};
        case RewardType::SkillPos: return {type, 0, reward.skillPos};
        case RewardType::Equip:
        case RewardType::EquipFrameDrop:
            return {type, IdOf(reward.equpData ? reward.equpData->PriceData : nullptr), reward.rewardValue};
        default: return {type, 0, reward.rewardValue};
    }
}

void UIHelper::GetReward(std::span<const RewardEntry> reward) {
    Grant grant;
    for (const RewardEntry& entry : reward) {
        if (Grant::IsLastSlot(entry)) TrackSlotBought();
        grant.Apply(entry);
    }
    grant.Close();
}

void UIHelper::GetReward(RewardType rewardType, int id, int number) {
    // Leaves before a `Grant` exists, so nothing is saved either.
    if (rewardType == RewardType::Coin || rewardType == RewardType::Diamond) return;
    const RewardEntry entry{rewardType, id, number};
    Grant grant;
    // The slot must be checked before `Apply` sets its bit; afterwards it would look open and not
    // be tracked.
    if (Grant::IsLastSlot(entry) && !grant.HasLastSlot()) TrackSlotBought();
    grant.Apply(entry);
    grant.Close();
}

void UIHelper::SaveEndlessReward(const EndlessModeRewardInfo& data) {
    Grant grant;
    if (!grant.ApplyEndlessExtra(data)) {
        // A third slot gets here only if it was still closed, since `ApplyEndlessExtra` has taken
        // the other case.
        if (Grant::IsLastSlot(RewardEntry::From(data))) TrackSlotBought();
        grant.ApplyPlainly(data);
    }
    grant.Close();
}

void UIHelper::SaveEndlessReward(std::span<const EndlessModeRewardInfo> reward) {
    Grant grant;
    for (const EndlessModeRewardInfo& data : reward) {
        // Entries act on the save as they come: of two rewards for a closed third slot, the first
        // opens it and the second pays 1000 diamonds.
        if (!grant.ApplyEndlessExtra(data)) grant.Apply(RewardEntry::From(data));
    }
    grant.Close();
}

void UIHelper::GrantAchivements(const RecordList<AchivementData>& reached) {
    Grant grant;
    for (const AchivementData* achivement : reached) {
        grant.ApplyPlainly(*achivement);
        grant.save.unlockedAchivements.insert(achivement->ID());
    }
    // Both currencies are always reported, so that their displays refresh at the end of every run.
    SaveManager& manager = SaveManager::Instance();
    manager.SaveData();
    manager.TryChangeGolds(grant.gold);
    manager.TryChangeDimonds(grant.diamonds);
}

RolledChest UIHelper::GetGoodsReward(std::span<const Goods> goods) {
    Grant grant;
    for (const Goods& entry : goods) grant.Apply(entry);

    RolledChest opened;
    const auto isChest = [](const Goods& entry) {
        return entry.type == GoodsType::GoldBox || entry.type == GoodsType::SliverBox;
    };
    if (std::ranges::any_of(goods, isChest)) {
        // The goods are applied by now, so chests among them count as held. The kind is chosen
        // from all held chests, not from the goods: with one gold chest held and a silver one
        // granted, the gold one is opened and the silver one stays.
        const EquipChest chest = BestHeldChest();
        if (chest == EquipChest::Gold) AddCapped(grant.save.openGoldBoxTime, 1);
        opened = OpenHeldChest(chest);
    }
    // Comes after the chest, so that its credited pieces are part of what is saved.
    grant.Close();
    return opened;
}

// With 10 days left, the card then ends in 40 days; if it ran out 10 days ago, in 30.
void UIHelper::ExtendCard(std::string& end, DateTime now) {
    end = Later(end, now).AddDays(cardDays).ToString();
}

}  // namespace Ember::Game::UINS
