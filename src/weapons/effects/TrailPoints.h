#pragma once

#include "engine/ecs/Conversion.h"
#include "weapons/effects/TrailHost.h"

// A trail point is an object of a bullet's template that leaves a trail. It waits for as long as its host is missing.

namespace Ember::Velkor::DOTSWeaponSystem {

class DOTSParticleTrail;
class DOTSVFXTrail;

// Particle trails

struct DOTSWeaponParticleTrailComponent {
    int id = 0;  ///< The host's.
};

using DOTSWeaponParticleTrailIndexComponent = TrailSlot<DOTSParticleTrail>;

/// The point found its host full, and never gets a trail.
struct DOTSWeaponParticleTrailOutOfRangeMark {};

/// Trails for as long as the bullet lives.
class DOTSBulletParticleTrailPoint final : public Component, public IConvertToEntity {
public:
    int trailID = 0;

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

// Graph-effect trails

struct DOTSWeaponVFXGraphTrailComponent {
    int id = 0;  ///< The host's.
};

/// In seconds.
struct DOTSWeaponVFXGraphTrailTimerComponent {
    float maxTrailTime = 0;
    float aliveTime = 0;
};

/// A point that found its host full holds `noSlot`: it ages like any other, unseen.
using DOTSWeaponVFXGraphTrailIndexComponent = TrailSlot<DOTSVFXTrail>;

/// The one component of a marker: that host's texture has changed and is to be flushed in this frame.
struct DOTSWeaponVFXGraphTrailUpdateDirtyComponent {
    int id = 0;
};

/// Trails for `maxTrailTime` seconds, then destroys its own entity: put it on a child, or the bullet goes with it.
class DOTSBulletVFXTrailPoint final : public Component, public IConvertToEntity {
public:
    int trailID = 0;
    float maxTrailTime = 1;

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
