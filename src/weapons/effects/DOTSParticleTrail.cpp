/*
 * Draws trails with a particle system by emitting one particle per started trail and steering it
 * from a callback. The particle carries its slot as mesh index and the slot's start count as seed,
 * and the callback uses both to find the position to follow.
 */
#include "weapons/effects/DOTSParticleTrail.h"

#include "engine/scene/SceneObject.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

// Ages, in percent of a particle's lifetime.
constexpr float renewalAge = 90;
constexpr float endedAge = 100.1f;

}  // namespace

DOTSParticleTrail::DOTSParticleTrail() : TrailHost(endedAge) {}

void DOTSParticleTrail::Load(const DataNode& settings) {
    TrailHost::Load(settings);
    settings.Read("capacity", capacity);
    // The pool works in words of 16 and needs at least one. A capacity of 40 gives 32 slots, so
    // the two lists are never shorter than the pool.
    if (capacity < IndexQueue16::size) settings.Fail("the capacity must be at least 16");
}

void DOTSParticleTrail::Awake() {
    if (!trailVFX) trailVFX = Owner().Get<ParticleSystem>();
    Require(static_cast<bool>(trailVFX), "a particle trail host has a particle system");
    pool.emplace(capacity);
    positionList.resize(capacity);
    flushIndices.resize(capacity);
    Registry::Add(*this);
    // The callback holds a bare `this`, which is why `OnDestroy` has to clear it.
    trailVFX->onUpdateParticles = [this](std::span<ParticleSystem::Particle> particles) {
        for (auto& particle : particles) Steer(particle);
    };
}

void DOTSParticleTrail::OnDestroy() {
    if (trailVFX) trailVFX->onUpdateParticles = nullptr;
    Registry::Remove(*this);
}

int DOTSParticleTrail::FindFreeSlot() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the pool is made on waking, before the host is registered
    const int slot = pool->GetIndex();
    // This pool reports failure as -1, but the base class tests for `noSlot`, which is 0.
    return slot == IndexQueue16::errorIndex ? noSlot : slot;
}

void DOTSParticleTrail::StartTrail(int slot) {
    trailVFX->Emit({.position = positionList[slot], .meshIndex = slot, .randomSeed = ++flushIndices[slot]});
}

void DOTSParticleTrail::Steer(ParticleSystem::Particle& particle) const {
    const int slot = particle.meshIndex;
    // If slot 3 is started a second time, its count goes from 1 to 2, and a leftover particle with
    // seed 1 no longer follows it.
    if (slot == noSlot || particle.randomSeed != flushIndices[slot]) return;

    particle.position = positionList[slot];
    // Exact comparison works because `Release` stores this very constant.
    if (positionList[slot].w == endedAge) {
        particle.SetAgePercent(endedAge);
    } else if (particle.AgePercent() >= renewalAge) {
        particle.SetAgePercent(0);
    }
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
