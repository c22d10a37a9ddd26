/*
 * Turns play commands into restarts of one cached object per effect. An update first finishes the
 * setup of newly loaded objects, then goes through the commands: the first for an effect requests
 * its object, and later updates try to play it. A command's entity is destroyed once it has played
 * or has waited too long.
 */
#include "weapons/effects/DOTSWeaponParticlePlaySystem.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

ParticleSystem* ParticlesOf(const DOTSWeaponParticlePlaySystem::EffectHandle& handle) {
    const SceneObject* object = DOTSWeaponParticlePlaySystem::ObjectOf(handle);
    return object ? object->Get<ParticleSystem>() : nullptr;
}

}  // namespace

void DOTSWeaponParticlePlaySystem::OnUpdate(const WeaponSystemDataCollection& data) {
    // Has to precede the commands: in local space, moving the object for a new play would drag
    // along the particles of the earlier one.
    SwitchLoadedEffectsToWorldSpace();
    consumedParticleID.clear();
    commands.ForEachStructural([&](Entity entity, DOTSWeaponParticlePlayComponent& command, const Translation& position,
                                   const Rotation& rotation) {
        const int id = command.particleID;
        // The update that makes the request does not count against the command's delay.
        if (!IsRequested(id)) return Request(id, data.vfxData[id].address.View());
        if (TryPlay(id, position.value, rotation.value)) return world.Destroy(entity);
        command.maxTolerateDelay -= Time().deltaTime;
        // At 0.06 seconds a frame, the default 0.2 falls to 0.14, 0.08, 0.02 and then -0.04, so
        // the fourth failed attempt drops the command.
        if (command.maxTolerateDelay < 0) world.Destroy(entity);
    });
}

void DOTSWeaponParticlePlaySystem::OnDestroy() {
    for (auto& [id, handle] : cachedParticleHandles) handle.Release();
}

void DOTSWeaponParticlePlaySystem::SwitchLoadedEffectsToWorldSpace() {
    std::erase_if(needSpaceChecking, [&](int id) {
        const EffectHandle& handle = cachedParticleHandles[id];
        // An id stays listed only while its object is loading. A failed load leaves the list as
        // well, without particles to adjust.
        if (handle.IsValid() && !handle.IsDone()) return false;
        if (ParticleSystem* particles = ParticlesOf(handle)) particles->settings.space = SimulationSpace::World;
        return true;
    });
}

bool DOTSWeaponParticlePlaySystem::IsRequested(int particleID) const {
    const auto entry = cachedParticleHandles.find(particleID);
    if (entry == cachedParticleHandles.end() || !entry->second.IsValid()) return false;
    // A result whose object is gone calls for a new request. A handle that is valid but has no
    // result is loading or has failed, and is not requested again.
    const bool wentWithItsScene = entry->second.Result() && !ObjectOf(entry->second);
    return !wentWithItsScene;
}

void DOTSWeaponParticlePlaySystem::Request(int particleID, std::string_view address) {
    cachedParticleHandles[particleID] = Assets::InstantiateAsync(address);
    needSpaceChecking.push_back(particleID);
}

bool DOTSWeaponParticlePlaySystem::TryPlay(int particleID, Vec3 position, Quat rotation) {
    if (std::ranges::count(consumedParticleID, particleID) > 0) return false;
    ParticleSystem* particles = ParticlesOf(cachedParticleHandles.at(particleID));
    if (!particles) return false;

    // Noted only for a real play, so a failed attempt does not block the effect for this update.
    consumedParticleID.push_back(particleID);
    particles->Owner().SetPosition(position);
    particles->Owner().SetRotation(rotation);
    particles->SetActive(true);
    particles->Play();
    return true;
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
