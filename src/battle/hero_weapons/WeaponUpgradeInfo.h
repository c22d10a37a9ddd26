#pragma once

#include "battle/hero/HeroStats.h"
#include "engine/ecs/Conversion.h"
#include "weapons/data/OwnerModifiers.h"

namespace Ember {

/// Gives a hero's weapon, which is its own owner, the modifier buffers that carry its level and the hero's stats.
class WeaponUpgradeInfo final : public Component, public IConvertToEntity {
public:
    // The layout of the damage buffer
    static constexpr int powerEntry = 0;
    static constexpr int growthEntry = 1;
    static constexpr int firstElementEntry = 2;  ///< As `ElementStats::damages`.
    static constexpr int firstCriticalEntry =
        firstElementEntry + std::size(ElementStats::damages);  ///< As `criticals`.
    static constexpr int damageEntries = firstCriticalEntry + std::size(ElementStats::criticals);

    /// Held only until the conversion.
    int startLevel = 0;
    BuffValue startBuff;

    /// Sets `entry` to `growInfo` taken once for each level after the first.
    static void ResetParameters(const BuffValue& growInfo, Velkor::DOTSWeaponSystem::ValueModifier& entry,
                                int newLevel);

    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Copies the hero's stats into those buffers each frame. Buffers too short to be a hero weapon's are left alone.
class WeaponBaseParameterSyncSystem final : public System {
public:
    using System::System;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Query<DynamicBuffer<Velkor::DOTSWeaponSystem::WeaponOwnerDamageBuffer>> damages = Select();
    Query<DynamicBuffer<Velkor::DOTSWeaponSystem::WeaponOwnerCdBuffer>> cooldowns = Select();
    Query<DynamicBuffer<Velkor::DOTSWeaponSystem::WeaponOwnerBulletBuffer>> bullets = Select();
    Query<DynamicBuffer<Velkor::DOTSWeaponSystem::WeaponOwnerTargetingBuffer>> ranges = Select();
};

}  // namespace Ember
