/*
 * Reads a bullet template's collision settings and converts the template into an entity that
 * InstantiateBullet can copy.
 */
#include "weapons/bullets/DOTSBulletObject.h"

#include "engine/assets/DataNode.h"
#include "weapons/bullets/BulletComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

void DOTSBulletObject::Load(const DataNode& settings) {
    settings.Read("useSpatialCollision", useSpatialCollision);
    settings.Read("spatialCollisionRadius", spatialCollisionRadius);
}

void DOTSBulletObject::Convert(Entity entity, World& world, Conversion&) {
    world.Add<Prefab>(entity);
    world.Add<BulletComponent>(entity);
    // This and the lifetime hold only defaults, but must be present: InstantiateBullet sets them
    // on the copy rather than adding them.
    world.Add<BulletRuntimeComponent>(entity);
    world.Add<BulletLifeTimeComponent>(entity);
    if (useSpatialCollision) world.Add(entity, BulletSpatialCollisionComponent{spatialCollisionRadius});
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
