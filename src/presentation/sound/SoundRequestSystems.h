#pragma once

#include <unordered_map>

#include "engine/ecs/Transforms.h"
#include "presentation/sound/DOTSSoundComponent.h"
#include "weapons/effects/DOTSWeaponParticlePlayComponent.h"
#include "weapons/execution/BattleRecords.h"

namespace Ember {

/// Asks for each sound source's sound once, and again each time the source has been disabled and enabled.
class DOTSSoundGenerateSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSSoundSourceData> switchedOff =
        Select().With<Disabled, DOTSSoundSourceConsumedTag>().Without<DOTSSoundSourceEnableIgnoreTag>();
    Query<const DOTSSoundSourceData, const LocalToWorld> due =
        Select().Without<DOTSSoundSourceConsumedTag, DOTSSoundSourceEnableIgnoreTag>();
};

/// Asks for the sound of each one-shot effect that is about to play. An effect that is still loading is silent.
class DOTSSoundParticlePlayGenerateSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;
    void LearnLoadedEffects();

    std::unordered_map<int, uint32_t> particleID2SoundID;
    Query<const Velkor::DOTSWeaponSystem::DOTSWeaponParticlePlayComponent, const Translation> plays = Select();
};

/// Asks for the sound of a blow for each hit on an enemy.
class EnemyHitSoundSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    SoundKey enemyHitSoundKey{"Punch 1_1"};
    Query<const Velkor::DOTSWeaponSystem::DOTSWeaponDamageRecord, const Translation> hits = Select();
};

}  // namespace Ember
