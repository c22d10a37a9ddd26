#pragma once

#include "core/data/DesignRecord.h"
#include "engine/ecs/Conversion.h"
#include "weapons/firing/DOTSWeaponObject.h"
#include "weapons/firing/WeaponComponents.h"

namespace Ember {

/// Makes the `DOTSWeaponObject` beside it fire an item's skill for someone other than the hero: with the skill's own
/// values, and never critically. A template names the item by its id, as "itemData".
class NPCWeaponObject final : public Component, public IConvertToEntity {
public:
    const Game::ItemData* itemData = nullptr;

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;

private:
    int itemId = 0;  ///< Looked up at the conversion, when the design data have loaded.
};

/// Holds the trigger of the weapons that have no scene object to do so.
class NPCWeaponKeepFireSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<Velkor::DOTSWeaponSystem::WeaponInputComponent> triggers =
        Select().Without<Companion<Velkor::DOTSWeaponSystem::DOTSWeaponObject>>();
};

}  // namespace Ember
