/*
 * Reads the settings of a bullet's trail points and puts them on the entity as components. The
 * trail systems find the points by these, so nothing here touches a host.
 */
#include "weapons/effects/TrailPoints.h"

#include "engine/assets/DataNode.h"

namespace Ember::Velkor::DOTSWeaponSystem {

void DOTSBulletParticleTrailPoint::Load(const DataNode& settings) {
    settings.Read("trailID", trailID);
}

void DOTSBulletParticleTrailPoint::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, DOTSWeaponParticleTrailComponent{trailID});
}

void DOTSBulletVFXTrailPoint::Load(const DataNode& settings) {
    settings.Read("trailID", trailID);
    settings.Read("maxTrailTime", maxTrailTime);
    // The graph-effect update system divides by this time to get a point's age.
    if (maxTrailTime <= 0) settings.Fail("maxTrailTime must be above 0");
}

void DOTSBulletVFXTrailPoint::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, DOTSWeaponVFXGraphTrailComponent{trailID});
    world.Add(entity, DOTSWeaponVFXGraphTrailTimerComponent{maxTrailTime});
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
