#pragma once

#include <vector>

#include "engine/ecs/System.h"
#include "weapons/aim/AimCrossComponents.h"
#include "weapons/aim/DOTSWeaponAimCrossUI.h"
#include "weapons/execution/BattleRecords.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Carries out link commands at the end of the simulation. Of several for one cross, the last wins.
class DOTSWeaponAimCrossLinkSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponAimCrossLinkCommand> links = Select();
};

/// Copies each linked weapon's accuracy. A cross without a weapon keeps its last.
class DOTSWeaponAimCrossAccurateSyncSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponAimCrossComponent, DOTSWeaponAimCrossStatusComponent> crosses = Select();
};

/// Runs the hit flash and places the parts.
class DOTSWeaponAimCrossAnimationSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponAimCrossStatusComponent, const DOTSWeaponAimCrossHitAnimationComponent,
          DOTSWeaponAimCrossHitAnimationStatus>
        flashes = Select();
    Query<const DOTSWeaponAimCrossStatusComponent, const DynamicBuffer<DOTSWeaponAimCrossBodyPartAnimationComponent>,
          DynamicBuffer<DOTSWeaponAimCrossBodyPartAnimationStatus>>
        bodies = Select();
};

/// Credits each damage record to the first cross whose weapon's owner dealt it.
class DOTSWeaponAimCrossBulletHitSystem final : public System {
public:
    using System::System;

private:
    struct Tally {
        Entity owner;
        bool hit = false;
    };

    void OnUpdate() override;

    Query<const DOTSWeaponAimCrossComponent, DOTSWeaponAimCrossStatusComponent> crosses = Select();
    Query<const DOTSWeaponDamageRecord> records = Select();
    std::vector<Tally> tallies;  ///< One for each cross.
};

/// Carries each cross's state over to its widgets.
class DOTSWeaponAimCrossHybridWriteBackSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<DOTSWeaponAimCrossUI>, const DOTSWeaponAimCrossStatusComponent,
          const DOTSWeaponAimCrossHitAnimationStatus, const DynamicBuffer<DOTSWeaponAimCrossBodyPartAnimationStatus>>
        crosses = Select();
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
