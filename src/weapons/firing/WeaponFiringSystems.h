#pragma once

#include "weapons/data/SkillDataContainer.h"
#include "weapons/firing/WeaponComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Counts cooldowns down, lets accuracy recover and reloads magazines.
class DOTSWeaponObjectFiringTimerSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<WeaponFiringComponent> cooldowns = Select();
    Query<WeaponAccurateComponent, const WeaponRuntimeComponent> accuracies = Select();
    Query<WeaponMagazineComponent, const WeaponRuntimeComponent, const WeaponInputComponent> magazines = Select();
};

/// Fires each weapon that is ready and asked to. Its fire commands exist from the end of this simulation.
class DOTSWeaponObjectFiringSystem final : public SkillDataSystem {
public:
    using SkillDataSystem::SkillDataSystem;

private:
    void OnUpdate(const WeaponSystemDataCollection& data) override;

    Query<WeaponFiringComponent, WeaponAccurateComponent, WeaponMagazineComponent*, WeaponMultipleGunPointsComponent*,
          const DynamicBuffer<WeaponGunPointComponent>, const WeaponRuntimeComponent, const WeaponInputComponent>
        weapons = Select();
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
