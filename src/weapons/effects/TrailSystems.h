#pragma once

#include <vector>

#include "engine/ecs/Transforms.h"
#include "weapons/effects/TrailPoints.h"

// Each family has four systems. Among the weapons, the first gives new points their slots and the second writes their
// positions. After the simulation, the third frees the slots of points that are gone and the fourth starts new trails.

namespace Ember::Velkor::DOTSWeaponSystem {

// Particle trails

class DOTSWeaponParticleTrailInitializationSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponParticleTrailComponent, const LocalToWorld> newPoints =
        Select().Without<DOTSWeaponParticleTrailIndexComponent, DOTSWeaponParticleTrailOutOfRangeMark>();
};

class DOTSWeaponParticleTrailUpdateSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponParticleTrailIndexComponent, const LocalToWorld> points = Select();
};

class DOTSWeaponParticleTrailDestroySystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponParticleTrailIndexComponent> remains = Select().Without<DOTSWeaponParticleTrailComponent>();
};

class DOTSWeaponParticleFlushSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;
};

// Graph-effect trails

class DOTSWeaponVFXGraphTrailInitializationSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponVFXGraphTrailComponent, const LocalToWorld> newPoints =
        Select().Without<DOTSWeaponVFXGraphTrailIndexComponent>();
};

/// Also ages the points, destroys those that have run out, and marks every running host.
class DOTSWeaponVFXGraphTrailUpdateSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponVFXGraphTrailIndexComponent, const LocalToWorld, DOTSWeaponVFXGraphTrailTimerComponent>
        points = Select();
};

/// Marks the hosts that it changes, so that their trails end even while the weapons are paused.
class DOTSWeaponVFXGraphTrailDestroySystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponVFXGraphTrailIndexComponent> remains = Select().Without<DOTSWeaponVFXGraphTrailComponent>();
};

/// Flushes each marked host once.
class DOTSWeaponVFXGraphFlushSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const DOTSWeaponVFXGraphTrailUpdateDirtyComponent> markers = Select();
    std::vector<int> flushed;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
