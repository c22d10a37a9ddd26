#pragma once

#include "engine/ecs/Conversion.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Makes an object template a bullet's. How the bullet flies and what it does come from the skill that fires it.
class DOTSBulletObject final : public Component, public IConvertToEntity {
public:
    bool useSpatialCollision = false;
    float spatialCollisionRadius = 0.15f;

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
