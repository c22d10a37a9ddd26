#pragma once

#include <vector>

#include "core/data/DesignRecord.h"

namespace Ember::Game {

enum class EquipEffectType {
    None,
    Item,
    AddItem,
    HaveItemToItem,
    InjuryCool,
    Magnet,
    PickGoldCool,
    MinAddDamage,
    LevelAddDamage,
    TimeSpaceTriggerItem,
    HpTriggerItem,
    HpOneceTriggerItem,
    TriggerGoldManet,
    ActiveSkillUpDamage,
    ActiveSkillCool,
    ActiveSkillInvincible,
    Flash,
    GoldMagnet,
    ActiveOneSkillInvincible,
    CollectionExpGetGold,
};

/// A wearable piece of equipment, or the frame whose pieces are collected towards one.
struct EquipData : DesignRecord {
    enum class EquipType { Ring, Bracelet, Necklace, HeadRing, None };

    struct EffectItem {
        EquipEffectType effectType = EquipEffectType::None;
        const ItemData* item = nullptr;
        const ItemData* getItem = nullptr;
        double value = 0;
        double value1 = 0;
    };
    struct DesItem {
        std::string des;  ///< The line's key in the string table.
        bool isLight = false;
    };

    static constexpr int tierCount = 4;

    bool isEquip = false;  ///< Wearable; else a frame.
    std::string itemName, itemName_cn, ItemNameLocal = "null";
    std::string itemDescription, itemDescription_cn, ItemDescLocal = "null";
    const Sprite* sprite = nullptr;
    EquipType equipType = EquipType::None;
    int dex = 0;  ///< Display order.

    std::vector<int> piecesNumber;         ///< Pieces needed for each level.
    const EquipData* PriceData = nullptr;  ///< Its frame, under whose id the save counts the pieces.
    std::vector<EffectItem> EffectItems1, EffectItems2, EffectItems3, EffectItems4;
    std::vector<DesItem> desList1, desList2, desList3, desList4;

    bool isDefault = false;  ///< May drop without its frame drop being unlocked.
    UnLockWayType unlockWay = UnLockWayType::None;
    const RoleData* roleData = nullptr;    ///< For `Skin`: the role that brings it.
    std::string ItemUnLockLocal = "null";  ///< The key of the unlock hint.

    std::string GetName() const { return LocalizedText(itemName, itemName_cn, ItemNameLocal); }
    std::string GetDescription() const { return LocalizedText(itemDescription, itemDescription_cn, ItemDescLocal); }

    /// Of tier 1 to 4; empty for any other.
    const std::vector<EffectItem>& EffectItems(int tier) const;
    const std::vector<DesItem>& DesList(int tier) const;
};

}  // namespace Ember::Game
