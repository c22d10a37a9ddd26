#pragma once

#include "weapons/data/OwnerModifiers.h"
#include "weapons/data/SkillDataContainer.h"
#include "weapons/firing/WeaponComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Gives each converted weapon its numbers, from the start of the next frame. It waits a full cooldown before it fires.
class DOTSWeaponObjectInitializationSystem final : public SkillDataSystem {
public:
    using SkillDataSystem::SkillDataSystem;

private:
    void OnUpdate(const WeaponSystemDataCollection& data) override;

    Query<const WeaponRuntimeInitialComponent> newWeapons = Select().Without<WeaponRuntimeComponent>();
};

/// Carries out each `WeaponRuntimeChangeCommand`. The weapon starts afresh, and may fire at once.
class DOTSWeaponObjectDataChangeSystem final : public SkillDataSystem {
public:
    using SkillDataSystem::SkillDataSystem;

private:
    void OnUpdate(const WeaponSystemDataCollection& data) override;

    Query<const WeaponRuntimeChangeCommand> changes = Select();
};

/// Applies a weapon's cooldown buffer whenever that was written. Running timers keep their time.
class DOTSWeaponRuntimeDataChangeSystem final : public SkillDataSystem {
public:
    using SkillDataSystem::SkillDataSystem;

private:
    using CdModifiers = DynamicBuffer<WeaponOwnerCdBuffer>;

    void OnUpdate(const WeaponSystemDataCollection& data) override;

    Query<WeaponRuntimeComponent, const CdModifiers> modified =
        Select().Without<WeaponRuntimeInitialComponent>().Changed<CdModifiers>();
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
