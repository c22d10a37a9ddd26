#pragma once

#include "weapons/firing/DOTSWeaponGunPoint.h"
#include "weapons/firing/WeaponComponents.h"

// The game steers and watches a weapon only through its `DOTSWeaponObject`. These systems carry its requests to the
// entity as the simulation opens, and the entity's state back as it closes.

namespace Ember::Velkor::DOTSWeaponSystem {

/// Passes on the trigger, the wish to reload and any cut of the cooldown.
class DOTSWeaponObjectHybridControllerSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<DOTSWeaponObject>, WeaponInputComponent> inputs = Select();
    Query<const Companion<DOTSWeaponObject>, WeaponFiringComponent, WeaponMagazineComponent*> timers = Select();
};

/// Mirrors what changes only with the weapon's record or modifiers.
class DOTSWeaponObjectDataSyncLowFrequencyBackSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<DOTSWeaponObject>, const WeaponRuntimeComponent> changed =
        Select().Changed<WeaponRuntimeComponent>();
};

/// Mirrors what changes from frame to frame, and announces each reload as it starts.
class DOTSWeaponObjectDataSyncHighFrequencyBackSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<DOTSWeaponObject>, const WeaponMultipleGunPointsComponent*, const WeaponAccurateComponent*,
          const WeaponFiringComponent*>
        weapons = Select();
    Query<const Companion<DOTSWeaponObject>, const WeaponMagazineComponent> magazines =
        Select().With<WeaponRuntimeComponent>();
};

/// Flashes each gun point that fired in this frame, which also raises its weapon's `onWeaponFired`.
class DOTSWeaponObjectMuzzleEffectPlayerSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<DOTSWeaponGunPoint>> fired = Select().With<WeaponGunPointFiredTag>();
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
