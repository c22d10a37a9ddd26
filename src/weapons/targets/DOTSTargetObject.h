#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/ecs/Conversion.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Makes its object's entity a target. A template sets the fields by name, and `deathMethod` by the name of its value.
class DOTSTargetObject final : public Component, public IConvertToEntity {
public:
    struct Defence {
        uint8_t elementIndex = 0;
        float defence = 0;
    };
    enum class DeathMethod { None, HybridEvent, Destroy, Disable, Fracture, OutputJob };

    bool isStatic = false;
    double hp = 0;
    double shield = 0;
    bool hasDamageCd = false;
    bool damageCdCollisionOnly = false;
    std::vector<Defence> defences;
    DeathMethod deathMethod = DeathMethod::None;

    /// Takes the place of any `deathMethod` but `None` when the object stays in the scene beside its entity.
    Signal<> OnDead;

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
