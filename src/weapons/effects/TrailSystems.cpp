/*
 * Carries each trail point from taking a slot on its host, through the writes of its position, to
 * giving the slot back. The slot component stays on a destroyed entity, and the destroy systems
 * recognise one by that: slot present, trail component gone. Slots are added at the end of the
 * simulation, so the update systems see a new point only after that. Particle hosts are flushed
 * whenever they run, graph hosts only when a marker names them.
 */
#include "weapons/effects/TrailSystems.h"

#include "weapons/effects/DOTSParticleTrail.h"
#include "weapons/effects/DOTSVFXTrail.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using ParticleSlot = DOTSWeaponParticleTrailIndexComponent;
using GraphSlot = DOTSWeaponVFXGraphTrailIndexComponent;
using DirtyMarker = DOTSWeaponVFXGraphTrailUpdateDirtyComponent;

/// Bullets are destroyed as the next frame begins. A slot has to be on its entity before that, or one taken by a
/// bullet in its last frame would never come back.
CommandWriter SlotCommands(World& world) {
    return world.endSimulation.CreateCommandBuffer();
}

/// Taking the slot off completes the entity's destruction.
template <class Host>
void GiveBack(World& world, Entity entity, TrailSlot<Host> slot) {
    if (slot.host) slot.host->Release(slot.index);
    // Otherwise `remains` would match the entity again, and its index would be released twice.
    world.Remove<TrailSlot<Host>>(entity);
}

}  // namespace

void DOTSWeaponParticleTrailInitializationSystem::OnUpdate() {
    const CommandWriter commands = SlotCommands(world);
    newPoints.ForEach([&](Entity entity, const DOTSWeaponParticleTrailComponent& trail, const LocalToWorld& place) {
        DOTSParticleTrail* host = DOTSParticleTrail::Registry::Find(trail.id);
        if (!host) return;
        if (const int slot = host->Acquire(place.Position()); slot != TrailHost::noSlot) {
            commands.Add(entity, ParticleSlot{host, slot});
        } else {
            // The mark takes the point out of `newPoints`, so a full host is asked once. A missing
            // host leaves no mark, and the point tries again.
            commands.Add<DOTSWeaponParticleTrailOutOfRangeMark>(entity);
        }
    });
}

void DOTSWeaponParticleTrailUpdateSystem::OnUpdate() {
    points.ParallelForEach([](const ParticleSlot& slot, const LocalToWorld& place) {
        // Points write in parallel without a lock, which relies on no two of them holding the same
        // slot.
        if (Vec4* head = slot.Head()) *head = Vec4(place.Position(), 0);
    });
}

void DOTSWeaponParticleTrailDestroySystem::OnUpdate() {
    remains.ForEachStructural([&](Entity entity, const ParticleSlot& slot) { GiveBack(world, entity, slot); });
}

void DOTSWeaponParticleFlushSystem::OnUpdate() {
    for (DOTSParticleTrail* host : DOTSParticleTrail::Registry::All()) {
        if (host->IsRunning()) host->Flush();
    }
}

void DOTSWeaponVFXGraphTrailInitializationSystem::OnUpdate() {
    const CommandWriter commands = SlotCommands(world);
    newPoints.ForEach([&](Entity entity, const DOTSWeaponVFXGraphTrailComponent& trail, const LocalToWorld& place) {
        DOTSVFXTrail* host = DOTSVFXTrail::Registry::Find(trail.id);
        // The slot is added even when it is `noSlot`: that takes the point out of `newPoints` and
        // lets its timer run.
        if (host) commands.Add(entity, GraphSlot{host, host->Acquire(place.Position())});
    });
}

void DOTSWeaponVFXGraphTrailUpdateSystem::OnUpdate() {
    const CommandWriter marks = world.endSimulation.CreateCommandBuffer();
    for (const DOTSVFXTrail* host : DOTSVFXTrail::Registry::All()) {
        if (host->IsRunning()) marks.Create(DirtyMarker{host->vfxIndex});
    }

    const float dt = Time().deltaTime;
    const ParallelWriter commands = world.beginInitialization.CreateParallelWriter();
    points.ParallelForEach([&](Entity entity, int index, const GraphSlot& slot, const LocalToWorld& place,
                               DOTSWeaponVFXGraphTrailTimerComponent& timer) {
        if (!slot.host || !slot.host->IsRunning()) return;
        timer.aliveTime += dt;
        const float age = timer.aliveTime / timer.maxTrailTime;
        // The stored age is capped, but the test below needs the uncapped one, as only that can
        // pass `endedAge`. With a `maxTrailTime` of 2, half a second alive gives an age of 0.25.
        if (Vec4* head = slot.Head()) *head = Vec4(place.Position(), std::min(age, DOTSVFXTrail::endedAge));
        if (age > DOTSVFXTrail::endedAge) commands.At(index).Destroy(entity);
    });
}

void DOTSWeaponVFXGraphTrailDestroySystem::OnUpdate() {
    // Taken by value, because `GiveBack` removes the component and the host is still needed for
    // the marker.
    remains.ForEachStructural([&](Entity entity, GraphSlot slot) {
        GiveBack(world, entity, slot);
        if (slot.host) world.Create(DirtyMarker{slot.host->vfxIndex});
    });
}

void DOTSWeaponVFXGraphFlushSystem::OnUpdate() {
    flushed.clear();
    markers.ForEach([&](const DirtyMarker& marker) {
        // The update system can mark a host, and each slot given back marks it again: markers 3,
        // 3, 5 flush hosts 3 and 5 once each.
        if (std::ranges::count(flushed, marker.id) > 0) return;
        flushed.push_back(marker.id);
        if (DOTSVFXTrail* host = DOTSVFXTrail::Registry::Find(marker.id)) host->Flush();
    });
    markers.DestroyAll();
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
