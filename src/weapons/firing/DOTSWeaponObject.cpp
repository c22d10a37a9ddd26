/*
 * Turns a weapon described in a template into an entity that the firing systems can run. Load
 * resolves child names to handles, and Convert writes them out as entities, so the gun point list
 * has to be complete by then. Convert adds no cooldown, accuracy or magazine; those follow when
 * the set-up systems carry out the order it leaves on the entity.
 */
#include "weapons/firing/DOTSWeaponObject.h"

#include "engine/assets/DataNode.h"
#include "weapons/firing/DOTSWeaponGunPoint.h"
#include "weapons/firing/WeaponComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

SceneObject& Descendant(const SceneObject& root, const DataNode& name) {
    SceneObject* found = root.Find(name.As<std::string>());
    // The dereference below relies on Fail not returning.
    if (!found) name.Fail("the weapon has no such child");
    return *found;
}

}  // namespace

void DOTSWeaponObject::Load(const DataNode& settings) {
    settings.Read("weaponDataID", weaponDataID);
    settings.Read("weaponSkillID", weaponSkillID);
    settings.Read("fire", fire);
    if (const auto name = settings.Find("owner")) owner = Descendant(Owner(), *name);
    if (const auto name = settings.Find("targetingOverriden")) targetingOverriden = Descendant(Owner(), *name);

    // A list, even an empty one, replaces the search, and its order becomes the firing order.
    if (const auto names = settings.Find("gunPoints")) {
        for (const DataNode& name : names->Items()) {
            gunPoints.emplace_back(Descendant(Owner(), name).Get<DOTSWeaponGunPoint>());
            if (!gunPoints.back()) name.Fail("that child is no gun point");
        }
    } else {
        Owner().ForEachInChildren<DOTSWeaponGunPoint>(
            [this](DOTSWeaponGunPoint& point) { gunPoints.emplace_back(point); });
    }
    for (const auto& point : gunPoints) point->weapon = this;
}

void DOTSWeaponObject::Convert(Entity entity, World& world, Conversion& conversion) {
    world.Add(entity, WeaponRuntimeInitialComponent{
                          .owner = owner ? conversion.PrimaryEntity(*owner) : entity,
                          .targetQueryOverrideTransform =
                              targetingOverriden ? conversion.PrimaryEntity(*targetingOverriden) : Entity{},
                          .representingWeaponID = weaponDataID,
                          .representingSkillID = weaponSkillID,
                      });
    auto& muzzles = world.AddBuffer<WeaponGunPointComponent>(entity);
    for (const auto& point : gunPoints) {
        // Handles whose gun point is gone are skipped. Two listed points of which one is gone give
        // a buffer of one, and so no turn-taking component below.
        if (point) muzzles.Add({.gunPoint = conversion.PrimaryEntity(point->Owner()), .shotCount = point->ShotCount()});
    }
    if (muzzles.Length() > 1) world.Add<WeaponMultipleGunPointsComponent>(entity);
    world.Add<WeaponInputComponent>(entity);
    // The way back from a shot to its muzzle flash and the weapon's listeners.
    for (const auto& point : gunPoints) {
        if (point) world.AddCompanion(conversion.PrimaryEntity(point->Owner()), *point);
    }
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
