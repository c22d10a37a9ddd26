/*
 * Reads an agent's tag, radius and fill from scene data, and combines them with its owner's
 * position into the component that the flock works on.
 */
#include "battle/flock/Agent.h"

#include "battle/flock/TagMaskUtility.h"
#include "engine/assets/DataNode.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

namespace Ember::Pelagon::Shoalgrid {
namespace {

// Ids are drawn at random, so two agents can share one; AgentData::Equals compares Entity instead.
constexpr int uniqueIdRange = 100'000;

}  // namespace

AgentData Agent::ConvertToAgentData(Entity entity) const {
    return {.Tag = TagMaskUtility::TagToInt(tag),
            .Fill = fill,
            .Radius = radius,
            .Position = Owner().Position(),
            .UniqueID = Random::Global().NextInt(uniqueIdRange),
            .Entity = entity};
}

void Agent::Load(const DataNode& settings) {
    settings.Read("tag", tag);
    settings.Read("radius", radius);
    settings.Read("fill", fill);
}

}  // namespace Ember::Pelagon::Shoalgrid
