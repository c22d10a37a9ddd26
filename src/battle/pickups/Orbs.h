#pragma once

#include <string>

#include "core/data/DesignRecord.h"
#include "engine/ecs/Conversion.h"

namespace Ember {

/// The record that a template names. Requires the design data; throws `DataError` if it has no such drop.
const Game::DropData& DropNamed(const World& world, const std::string& name);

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
