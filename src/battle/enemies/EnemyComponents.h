#pragma once

#include <cstdint>

namespace Ember {

/// On every enemy, living or dying, and on its template.
struct EnemyData {
    uint32_t enemyDataIndex = 0;
    int32_t dropId = 0;     ///< The `DropData` that it leaves; 0 is an experience orb.
    float damage = 0;       ///< To the hero, on contact.
    int32_t coinCount = 0;  ///< Above 0 when the drop is coins.
    float dropChance = 0;   ///< For information only: every kill rolls the run's chance.
    bool isSuerBoss = false;
    bool isDropEquip = false;  ///< Its death also wins a piece of equipment.
};

/// On the enemies made from a boss's template, whatever schedule brought them.
struct BossDotsTag {};

/// On the enemies of a super-boss schedule, until their corpses are gone. They share the boss bar.
struct SuperBossTag {};

/// Marks a corpse, or anything else that is about to be destroyed. It runs down even while the run is paused.
struct DestroyDelayComponent {
    float time = 0;  ///< Seconds left.
};

/// An entity of its own for each piece of equipment that an enemy dropped, until the battle display hands it out.
struct DropEquipFram {};

}  // namespace Ember
