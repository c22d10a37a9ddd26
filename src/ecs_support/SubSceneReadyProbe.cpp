/*
 * Lets a scene object learn whether a named probe is in the world. Conversion copies the names
 * into components, SubSceneReadyProbeSystem compares each check with the probes, and
 * SubSceneReadyProbeHybridSystem copies the status to the checker object, so it must run second to
 * deliver the same frame's result.
 */
#include "ecs_support/SubSceneReadyProbe.h"

#include "engine/assets/DataNode.h"

namespace Ember::Velkor::DOTSCore {

void SubSceneReadyProbe::Load(const DataNode& settings) {
    settings.Read("probeName", probeName);
}

void SubSceneReadyProbe::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, SubSceneReadyProbeComponent{FixedString32(probeName)});
}

void SubSceneReadyProbeChecker::Load(const DataNode& settings) {
    settings.Read("probeName", probeName);
    settings.Read("requireRaycast", requireRaycast);
    settings.Read("downDistance", downDistance);
}

void SubSceneReadyProbeChecker::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, SubSceneReadyProbeCheck{FixedString32(probeName), requireRaycast});
    world.Add<SubSceneReadyStatus>(entity);
}

void SubSceneReadyProbeSystem::OnUpdate() {
    checks.ForEach([&](SubSceneReadyStatus& status, const SubSceneReadyProbeCheck& check) {
        // Starting from false makes a check fall back when its probe leaves, and one match among
        // several probes is enough.
        status.isReady = false;
        probes.ForEach([&](const SubSceneReadyProbeComponent& probe) { status.isReady |= probe.name == check.name; });
    });
}

void SubSceneReadyProbeHybridSystem::OnUpdate() {
    checkers.ForEach([](const Companion<SubSceneReadyProbeChecker>& checker, const SubSceneReadyStatus& status) {
        if (checker) checker->IsReady = status.isReady;
    });
}

}  // namespace Ember::Velkor::DOTSCore
