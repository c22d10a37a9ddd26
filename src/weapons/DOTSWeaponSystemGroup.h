#pragma once

#include "engine/ecs/System.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Weapons fire, bullets fly and hits land in here, after the transforms are up to date. Disable it to pause them.
/// Its members pass work to each other through command buffers, so each step of a shot takes a frame.
struct DOTSWeaponSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
