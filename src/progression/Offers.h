#pragma once

#include <vector>

#include "core/data/GameDataCollection.h"
#include "engine/math/Random.h"
#include "progression/OwnedItems.h"

// What a level-up offers. `luck` is the hero's stat, a fraction; `haveItem` is what the hero holds.

namespace Ember::Game::UINS {

struct OfferCard {
    const ItemData* item = nullptr;     ///< The level that it gives; null makes it a gold card.
    const ItemData* replace = nullptr;  ///< The level held until now, if any.
    bool isNew = false;
    bool isLuck = false;

    /// What it is worth as a gold card.
    unsigned Gold() const { return isLuck ? 20 : 10; }

    bool operator==(const OfferCard&) const = default;
};

using Offer = std::vector<OfferCard>;

inline constexpr int maxOfferCards = 4;
/// The hero holds at most this many weapons, and as many passive items.
inline constexpr size_t itemSlots = 6;

/// `itemCount` cards; for 0, three or with luck four. At most one is a weapon, apart from the last of four, which
/// raises a weapon that is held. A lucky card is a level ahead. Gold makes up for what is no longer to be had.
Offer RandomItemTarnwell(const OwnedItems& haveItem, float luck, int itemCount = 0, Random& random = Random::Global());

/// The pickers behind offers and chests. They deal in first levels, and choose uniformly.
namespace UIHelper {

/// A weapon that is held and can be raised, or null.
const ItemData* GetHaveWeaponUp(const OwnedItems& haveItem, Random& random = Random::Global());
/// Two different weapons that are unlocked and have a slot or a level left, padded with nulls.
RecordList<ItemData> GetTwoWeapon(const OwnedItems& haveItem, const ItemData* exceptWeapon,
                                  Random& random = Random::Global());
/// The same for three passive items.
RecordList<ItemData> GetRamdomThreeSkillData(const OwnedItems& haveItem, Random& random = Random::Global());
/// The id of a visible item that is held and can be raised, or 0.
int RandomWeaponAndSkillChest(const OwnedItems& haveItem, Random& random = Random::Global());
/// Null when there are none.
const ItemData* RandomWeaponAndSkill(const RecordList<ItemData>& allRootItems, Random& random = Random::Global());

/// Every item that is unlocked and has a slot or a level left.
RecordList<ItemData> GetCanRamdomItemData(const OwnedItems& haveItem);
/// A passive item not held while there is room for one, else such a weapon, else null.
const ItemData* RandomNewSkillOrWeaponChest(const OwnedItems& haveItem, Random& random = Random::Global());

}  // namespace UIHelper

// The offers of other editions

/// Three or four different items of any kind, fewer when they run out.
Offer RandomItem(const OwnedItems& haveItem, float luck, Random& random = Random::Global());
/// Always four cards, of which only the last can be lucky.
Offer RandomItemAfrica(const OwnedItems& haveItem, float luck, Random& random = Random::Global());
/// Three items of all there are, which may repeat.
Offer GetBattleItem(const OwnedItems& haveItem, Random& random = Random::Global());

}  // namespace Ember::Game::UINS
