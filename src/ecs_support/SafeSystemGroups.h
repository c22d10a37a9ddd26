#pragma once

#include "engine/ecs/System.h"

// Systems that touch scene objects or make structural changes directly belong in one of these two groups.

namespace Ember::Velkor::DOTSCore {

/// Opens the simulation: it sees the world as the initialization left it.
struct SafePreMonoBehaviorSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};

/// Closes the simulation: what this frame recorded for the end of the simulation exists by now,
/// and what its members record for that point waits until the next frame.
struct SafePostMonoBehaviorSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};

}  // namespace Ember::Velkor::DOTSCore
