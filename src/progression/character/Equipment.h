#pragma once

#include "core/data/GameDataCollection.h"

/// The four things that the hero wears. Each is unlocked, and then raised, by spending pieces of it.
namespace Ember::Game::UINS::Equipment {

using Type = EquipData::EquipType;

/// Where the player stands with one wearable equipment.
struct Progress {
    int level = 0;  ///< 0 until it is unlocked.
    int pieces = 0;
    int cost = 0;  ///< Of the next level, if there is one.
    bool isMax = false;

    bool IsOwned() const { return level > 0; }
    bool CanRaise() const { return !isMax && pieces >= cost; }
};
Progress ProgressOf(const EquipData& equip);

bool IsWorn(const EquipData& equip);
/// Null when nothing of that type is worn.
const EquipData* Worn(Type type);
/// Those of the type that the player owns or has ever had a piece of, the highest level first.
RecordList<EquipData> Found(Type type);
/// The red dot: something of that type, or for `None` of any type, can be unlocked or raised.
bool HasRaisable(Type type = Type::None);

// These save what they change.

/// Unlocks it or raises it by a level. False, with nothing changed, unless it can be raised.
bool Raise(const EquipData& equip);
/// In place of whatever is worn of its type. False, with nothing changed, unless it is owned.
bool Wear(const EquipData& equip);
void TakeOff(const EquipData& equip);

}  // namespace Ember::Game::UINS::Equipment
