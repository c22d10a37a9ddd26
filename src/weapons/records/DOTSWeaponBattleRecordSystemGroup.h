#pragma once

#include "engine/ecs/System.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Where battle records are read. Its last member destroys them, so every other sees each record exactly once.
/// Readers neither change nor destroy a record.
struct DOTSWeaponBattleRecordSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
