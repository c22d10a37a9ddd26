#pragma once

#include "core/data/GameDataCollection.h"

/// The active skills that the hero takes into a run, one to each open slot. Slots count from 0.
namespace Ember::Game::UINS::SkillSlots {

inline constexpr int count = 3;
/// The one slot that can be bought, and its price in diamonds.
inline constexpr int slotForSale = 2;
inline constexpr int slotPrice = 1000;

bool IsOpen(int slot);
/// Null for an empty slot, and for an id that is no active skill.
const ItemData* SkillIn(int slot);

bool IsOwned(const ItemData& skill);
bool OwnsAny();
bool IsEquipped(const ItemData& skill);
/// Every active skill, those owned first.
RecordList<ItemData> InShownOrder();

// These save what they change.

/// In place of whatever the slot holds. False, with nothing changed, unless the slot is open and the skill owned.
bool Equip(int slot, const ItemData& skill);
/// From whichever slot holds it.
void TakeOff(const ItemData& skill);
/// False, with nothing changed, when it is open already or the player has too few diamonds.
bool BuySlot();

}  // namespace Ember::Game::UINS::SkillSlots
