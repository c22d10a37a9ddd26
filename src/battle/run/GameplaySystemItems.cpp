/*
 * Keeps the hero's items: requests gather in two queues, and one pass per update turns them into
 * weapons, buffs and entries in `addedItems`. An entry stands for a whole chain of levels, found
 * by the id of its first level, and holds the level reached. Removals go first but leave emptied
 * entries behind, which the additions may fill before the rest are erased. Equipment can then
 * queue further items in return for those held.
 */
#include <algorithm>
#include <iterator>
#include <limits>

#include "battle/equipment/EquipComponents.h"
#include "battle/hero/Player.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/run/GameplaySystem.h"
#include "battle/run/IBattleDisplay.h"
#include "core/data/GameDataSystem.h"

namespace Ember {
namespace {

using Game::ItemData;

const ItemData* FindItem(const World& world, int itemId) {
    const auto* design = world.FindSystem<Game::GameDataSystem>();
    return design ? design->TryGetItemData(itemId) : nullptr;
}

template <class Predicate>
OwnedItems Filtered(const OwnedItems& items, Predicate keep) {
    OwnedItems kept;
    // The projection hands `keep` the item record rather than the whole entry.
    std::ranges::copy_if(items, std::back_inserter(kept), keep, &OwnedItem::item);
    return kept;
}

/// The steps from the first level of a chain to `level`, where 0 also means the first and infinity the last.
int StepsToLevel(double level) {
    // Clamped before the cast, because converting infinity to an int is undefined. Level 3 takes 2
    // steps; 0 and 1 take none.
    return static_cast<int>(std::clamp<double>(level, 1, std::numeric_limits<int>::max())) - 1;
}

}  // namespace

void GameplaySystem::AddItem(const ItemData* item) {
    if (item) toAddItems.push_back(item);
}

void GameplaySystem::RemoveItem(const ItemData* item) {
    if (item) toRemoveItems.push_back(item);
}

void GameplaySystem::AddItem(int itemId) {
    AddItem(FindItem(world, itemId));
}

void GameplaySystem::RemoveItem(int itemId) {
    RemoveItem(FindItem(world, itemId));
}

bool GameplaySystem::HasItem(const ItemData* item, int* count) const {
    // Looks up the item's own id, so a higher level of a held chain is not found;
    // `HasSameRootItem` goes through the root instead.
    const OwnedItem* owned = item ? FindOwned(addedItems, item->internalID) : nullptr;
    if (count) *count = owned ? owned->count : 0;
    return owned != nullptr;
}

int GameplaySystem::GetItemLevel(const ItemData* item) const {
    int count = 0;
    HasItem(item, &count);
    return count;
}

const OwnedItem* GameplaySystem::HasSameRootItem(const ItemData* item) const {
    return item ? FindOwned(addedItems, item->GetRootItem()->internalID) : nullptr;
}

OwnedItems GameplaySystem::GetAddWeaponItem() const {
    return Filtered(addedItems,
                    [](const ItemData* item) { return item->isWeapon && !item->isAciveSkill && !item->isEquipSkill; });
}

OwnedItems GameplaySystem::GetAddSkillItem() const {
    return Filtered(addedItems, [](const ItemData* item) {
        return !item->isWeapon && !item->isHiddenItem && !item->isAciveSkill && !item->isEquipSkill;
    });
}

void GameplaySystem::ClearGameCaches() {
    toAddItems.clear();
    toRemoveItems.clear();
    addedItems.clear();
    // Drops only the list and takes no buffs off the hero.
    appliedPassives.clear();
}

void GameplaySystem::ApplyItemQueues() {
    // Emptying the queues up front lets the loop below put items back into `toAddItems` while it
    // walks the old contents.
    const ItemList removed = std::exchange(toRemoveItems, {});
    for (const ItemData* item : removed) TakeAway(*item);

    bool gained = false;
    for (const ItemData* item : std::exchange(toAddItems, {})) {
        // If one chest raises an item from level 1 to 3, levels 1 and 2 are removed and 2 and 3
        // added. Level 2 is dropped here, and only 3 is given.
        if (std::ranges::count(removed, item) > 0) continue;
        if (Give(*item)) {
            // Has to follow `Give`, which reads the count as it was before this copy.
            Record(*item);
            gained = true;
        } else {
            // Tried again at the next update, unless a removal of the same item comes first.
            toAddItems.push_back(item);
        }
    }

    const bool lost = std::erase_if(addedItems, [](const OwnedItem& owned) { return owned.count == 0; }) > 0;
    if (IBattleDisplay* display = IBattleDisplay::Current(); display && (gained || lost))
        display->RefreshTopbuff(addedItems);
}

/// False for a weapon while there is nowhere to put it.
bool GameplaySystem::Give(const ItemData& item) {
    // `BuffsOf` has to yield the same buffs here as in `TakeAway`, or a removal would not undo its
    // addition.
    if (!item.isWeapon) {
        for (const PlayerRuntimeBuffData& buff : BuffsOf(item)) Player::Instance->AddBuff(buff);
        appliedPassives.push_back(&item);
        return true;
    }
    return world.GetSystem<WeaponRootSystem>().AddWeapon({
               .weaponPrefab = item.weaponData.weaponPrefab,
               .weaponID = item.internalID,
               .skillID = item.skillData.internalID,
               .fireParticle = item.fireParticle,
               .level = GetItemLevel(&item) + 1,
               .growInfo = item.weaponDamageGrowPerLevel,
               .soundType = item.hasSound ? std::string_view(item.soundID) : std::string_view(),
               .isActive = item.isAciveSkill,
           }) != nullptr;
}

void GameplaySystem::TakeAway(const ItemData& item) {
    // An emptied entry keeps its place until the additions are in, for the next level of its chain.
    for (OwnedItem& owned : addedItems) {
        // Matches the chain's first level only. When a higher level is removed, its entry stays
        // until `Record` overwrites it with the next.
        if (owned.rootId == item.internalID) owned.count = 0;
    }
    if (item.isWeapon) {
        world.GetSystem<WeaponRootSystem>().RemoveWeapon(item.internalID, item.skillData.internalID);
    } else if (const auto applied = std::ranges::find(appliedPassives, &item); applied != appliedPassives.end()) {
        // A chest that raises an item twice also removes the level in between, which the hero never had.
        appliedPassives.erase(applied);
        // Undoes one addition: a passive added twice and removed once keeps one set of buffs.
        for (const PlayerRuntimeBuffData& buff : BuffsOf(item)) Player::Instance->RemoveBuff(buff);
    }
}

void GameplaySystem::Record(const ItemData& item) {
    const OwnedItem fresh{item.GetRootItem()->internalID, &item};
    const auto owned = std::ranges::find(addedItems, fresh.rootId, &OwnedItem::rootId);
    // A new chain is appended, and another copy of its first level raises the count. A higher
    // level replaces the entry where it stands, so the chain keeps its place in the list.
    if (owned == addedItems.end()) {
        addedItems.push_back(fresh);
    } else if (item.internalID == fresh.rootId) {
        ++owned->count;
    } else {
        *owned = fresh;
    }
}

void GameplaySystem::GrantEquipmentItems(Entity hero) {
    for (const EquipComponent& effect : world.ReadBuffer<EquipComponent>(hero)) {
        if (effect.effectType != Game::EquipEffectType::HaveItemToItem) continue;
        const OwnedItem* key = FindOwned(addedItems, effect.ItemrootId);
        // With `value` 3 and `value1` 2, a key item at level 2 earns nothing; at level 3 it queues
        // the gift's second level, one step past the root. Once any level of the gift's chain is
        // held, the effect stops giving.
        if (!key || key->item->Level < effect.value || FindOwned(addedItems, effect.ItemrootId1)) continue;
        if (const ItemData* gift = FindItem(world, effect.ItemrootId1))
            AddItem(gift->GetItemByNextLevel(StepsToLevel(effect.value1)));
    }
}

}  // namespace Ember
