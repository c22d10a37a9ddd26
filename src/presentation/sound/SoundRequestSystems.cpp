/*
 * Makes sound requests from three sources: entities with a sound of their own, one-shot effects
 * and hits on enemies. Each system finds a key and a place and hands them to `RequestSound` with a
 * command buffer, so nothing is played here.
 */
#include "presentation/sound/SoundRequestSystems.h"

#include "battle/enemies/EnemyComponents.h"
#include "weapons/effects/DOTSWeaponParticlePlaySystem.h"

namespace Ember {

using namespace Velkor::DOTSWeaponSystem;

void DOTSSoundGenerateSystem::OnUpdate() {
    const CommandWriter commands = world.endInitialization.CreateCommandBuffer();
    // Without the tag the source matches `due` again once it is enabled.
    for (const Entity source : switchedOff.Entities()) commands.Remove<DOTSSoundSourceConsumedTag>(source);
    due.ForEach([&](Entity source, const DOTSSoundSourceData& sound, const LocalToWorld& placement) {
        commands.Add<DOTSSoundSourceConsumedTag>(source);
        RequestSound(commands, sound.key, placement.Position());
    });
}

void DOTSSoundParticlePlayGenerateSystem::OnUpdate() {
    // The map must be filled before the parallel loop, which only reads it.
    LearnLoadedEffects();
    const auto commands = world.beginInitialization.CreateParallelWriter();
    plays.ParallelForEach(
        [&](Entity, int index, const DOTSWeaponParticlePlayComponent& play, const Translation& place) {
            const auto sound = particleID2SoundID.find(play.particleID);
            if (sound != particleID2SoundID.end()) RequestSound(commands.At(index), sound->second, place.value);
        });
}

void DOTSSoundParticlePlayGenerateSystem::LearnLoadedEffects() {
    const auto* player = world.FindSystem<DOTSWeaponParticlePlaySystem>();
    if (!player) return;
    for (const auto& [particleID, handle] : player->cachedParticleHandles) {
        const SceneObject* effect = DOTSWeaponParticlePlaySystem::ObjectOf(handle);
        // An effect that has not loaded stays out of the map, so it is tried again at the next
        // update.
        if (!effect || particleID2SoundID.contains(particleID)) continue;
        const auto* sound = effect->Get<DOTSSoundComponent>();
        // An effect without a sound is stored too, so that it is looked into once and not each
        // frame.
        particleID2SoundID[particleID] = sound ? sound->key : noSoundKey;
    }
}

void EnemyHitSoundSystem::OnUpdate() {
    const uint32_t key = enemyHitSoundKey.Get();
    const auto commands = world.beginInitialization.CreateParallelWriter();
    hits.ParallelForEach([&](Entity, int index, const DOTSWeaponDamageRecord& hit, const Translation& place) {
        // The sound is placed at the record's own position, not the target's.
        if (world.Has<EnemyData>(hit.target)) RequestSound(commands.At(index), key, place.value);
    });
}

}  // namespace Ember
