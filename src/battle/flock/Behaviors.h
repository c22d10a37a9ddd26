#pragma once

#include <span>

#include "battle/flock/FlockSnapshot.h"
#include "battle/flock/TagMaskUtility.h"

// A behaviour says what it needs to perceive, and turns what was perceived into a steering force.

namespace Ember::Pelagon::Shoalgrid {

/// The agents that one agent perceives.
struct Neighborhood {
    const FlockSnapshot& flock;
    std::span<const NeighborData> runs;
};

/// Heads for the nearest agent with a sought tag.
struct SeekData {
    bool Active = true;
    float Weight = 1;
    float Radius = 0;
    uint32_t TagMask = TagMaskUtility::anyTag;
    /// Finds its targets by their tag, so that a long `Radius` costs nothing.
    bool GlobalTagSearch = false;

    void AddPerceptionRequirements(PerceptionData& perception) const {
        GlobalTagSearch ? perception.AddGlobalSearchTagMask(TagMask) : perception.ExpandPerceptionRadius(Radius);
    }
    Vec3 GetSteering(const AgentData& agent, const SteeringData& steering, const Neighborhood& neighbors) const;
};

/// Backs away from the agents within its radius, most from the closest.
struct SeparationData {
    bool Active = true;
    float Weight = 1;
    float Radius = 0;
    uint32_t TagMask = TagMaskUtility::anyTag;

    void AddPerceptionRequirements(PerceptionData& perception) const { perception.ExpandPerceptionRadius(Radius); }
    Vec3 GetSteering(const AgentData& agent, const SteeringData& steering, const Neighborhood& neighbors) const;
};

/// How keenly an agent would shy from the box's edge. A space that wraps has no edge, so it exerts no force there.
struct ContainmentData {
    float Weight = 1;
    float LookAheadSeconds = 1;
};

}  // namespace Ember::Pelagon::Shoalgrid
