#pragma once

#include <string>
#include <vector>

#include "core/data/ItemData.h"
#include "engine/ecs/Conversion.h"

namespace Ember {

/// Makes a template an enemy. It also needs a `SteeringAgent`, and a `DOTSTargetObject` that dies by `OutputJob`.
///
///     { "layer": 1, "damage": 4, "dropData": "chest_gold", "dropEquip": true, "defences": { "Fire": 0.5 } }
class Enemy final : public Component, public IConvertToEntity {
public:
    struct Defence {
        Game::SkillData::ElementType defenceElement{};
        float defence = 0;  ///< The share of the damage that is blocked.
    };

    Game::SkillData::PhysicsCategoryTags layer;  ///< Which skills can hit it.
    std::string dropData;                        ///< The name of what it drops; empty for experience.
    float dropChance = 1;
    std::vector<Defence> defences;
    float damage = 2;
    bool dropEquip = false;

    void Load(const DataNode& settings) override;
    /// Throws `DataError` if the design data has no such drop.
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Marks the template of a boss.
class BoossTag final : public Component, public IConvertToEntity {
public:
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember
