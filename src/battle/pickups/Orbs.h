#pragma once

#include <string>

#include "engine/ecs/Conversion.h"

namespace Ember {

/// Makes an object template an experience orb.
class ExpOrb final : public Component, public IConvertToEntity {
public:
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Makes an object template a coin orb or an item, as its record says. The design data must be loaded by conversion.
class DropOrb final : public Component, public IConvertToEntity {
public:
    std::string dropData;  ///< The name of its `DropData`.

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember
