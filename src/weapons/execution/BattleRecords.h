#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Marks a report of the battle. It lasts until the end of the first battle-record group that sees it.
struct DOTSWeaponBattleRecordTag {};

/// One hit, on an entity with the tag and a `Translation`.
struct DOTSWeaponDamageRecord {
    Entity caster;
    Entity target;
    uint32_t elementMask = 0;
    uint32_t damage = 0;  ///< The whole amount, with what the shield took.
    bool isCritical = false;
};

struct DOTSWeaponHealRecord {
    Entity caster;
    Entity target;
    uint32_t heal = 0;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
