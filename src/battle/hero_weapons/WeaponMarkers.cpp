/*
 * Reads a weapon's time limit from its template and hands it to the weapon's entity.
 */
#include "battle/hero_weapons/WeaponMarkers.h"

#include "engine/assets/DataNode.h"

namespace Ember {

void WeaponLifeTimeInfo::Load(const DataNode& settings) {
    settings.Read("weaponId", weaponId);
    settings.Read("lifeTime", lifeTime);
}

void WeaponLifeTimeInfo::Convert(Entity entity, World& world, Conversion&) {
    // Zeroed as it is handed over, so converting this component again starts no second countdown.
    if (lifeTime > 0) world.Add(entity, WeaponLifeTimeComponent{weaponId, std::exchange(lifeTime, 0)});
}

}  // namespace Ember
