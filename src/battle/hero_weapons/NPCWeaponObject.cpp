/*
 * Loading keeps only the item's id and checks that there is a weapon to set up. The conversion
 * looks the item up and hands its ids to the weapon, while the system below presses the trigger of
 * weapons without a scene object at each update.
 */
#include "battle/hero_weapons/NPCWeaponObject.h"

#include "core/data/GameDataSystem.h"
#include "engine/assets/DataNode.h"
#include "weapons/data/OwnerModifiers.h"

namespace Ember {

using namespace Velkor::DOTSWeaponSystem;

void NPCWeaponObject::Load(const DataNode& settings) {
    settings.Read("itemData", itemId);
    if (!Owner().Get<DOTSWeaponObject>()) settings.Fail("expected a DOTSWeaponObject beside it");
}

void NPCWeaponObject::Convert(Entity entity, World& world, Conversion& conversion) {
    if (!itemData) itemData = world.GetSystem<Game::GameDataSystem>().TryGetItemData(itemId);
    auto* weapon = Owner().Get<DOTSWeaponObject>();
    if (!weapon || !itemData || !itemData->isWeapon) return;

    weapon->SetDataBeforeConversion(itemData->internalID, itemData->skillData.internalID);
    // The weapon may have been converted ahead of this component.
    if (auto* pending = world.TryGet<WeaponRuntimeInitialComponent>(entity)) {
        // Such an entity took its ids before the lines above set them, so they are written again
        // into the component still pending.
        pending->representingWeaponID = weapon->weaponDataID;
        pending->representingSkillID = weapon->weaponSkillID;
    }
    // A weapon without an owner yields an empty entity here and adds no buffer.
    if (const Entity owner = weapon->owner ? conversion.PrimaryEntity(*weapon->owner) : Entity{}) {
        world.AddBuffer<WeaponOwnerDamageBuffer>(owner);
    }
}

void NPCWeaponKeepFireSystem::OnUpdate() {
    triggers.ForEach([](WeaponInputComponent& input) { input.wantToFire = true; });
}

}  // namespace Ember
