#pragma once

#include "engine/ecs/System.h"

// The flock's three steps, in the order they run. Perception serves what steering asked for in the frame before.

namespace Ember::Pelagon::Shoalgrid {

struct PerceptionSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};
struct SteeringSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};
struct MovementSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};

}  // namespace Ember::Pelagon::Shoalgrid
