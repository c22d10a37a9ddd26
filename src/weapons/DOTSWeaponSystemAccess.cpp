#include "weapons/DOTSWeaponSystemAccess.h"

#include "ecs_support/HybridConvertToEntity.h"
#include "weapons/bullets/DOTSWeaponBulletMovementSystem.h"
#include "weapons/execution/DOTSWeaponExecutionSystem.h"
#include "weapons/execution/DOTSWeaponSystemShares.h"
#include "weapons/firing/DOTSWeaponGunPoint.h"
#include "weapons/firing/WeaponComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

void SetProvider(World& world, const ISpatialHashmapProvider* provider) {
    if (auto* execution = world.FindSystem<DOTSWeaponExecutionSystem>()) execution->provider = provider;
    if (auto* movement = world.FindSystem<DOTSWeaponBulletMovementSystem>())
        movement->spatialHashmapProvider = provider;
}

/// The entity of the component's object in the default world; null before its conversion and after its end.
Entity LiveEntityOf(const Component& component) {
    const auto* hybrid = component.Owner().Get<DOTSCore::HybridConvertToEntity>();
    const World* world = World::Default();
    return hybrid && world && world->Exists(hybrid->Entity()) ? hybrid->Entity() : Entity{};
}

}  // namespace

namespace DOTSWeaponSystemAccess {

void RegisterSpatialHashmapProvider(World& world, const ISpatialHashmapProvider& provider) {
    SetProvider(world, &provider);
}

void UnregisterSpatialHashmapProvider(World& world) {
    SetProvider(world, nullptr);
}

void ChangeDOTSWeaponData(DOTSWeaponObject& weapon, int weaponID, int skillID) {
    weapon.SetDataBeforeConversion(weaponID, skillID);
    if (const Entity entity = LiveEntityOf(weapon))
        World::Default()->Create(WeaponRuntimeChangeCommand{entity, weaponID, skillID});
}

void ChangeDOTSWeaponGunPointFireParticle(DOTSWeaponObject& weapon, std::string_view particle) {
    for (const auto& point : weapon.gunPoints) {
        if (point) point->ChangeParticle(particle);
    }
}

void RegisterWeaponFireEvent(Handle<DOTSWeaponObject> weapon, const Object& subscriber,
                             std::function<void(float)> listener) {
    if (weapon) weapon->onWeaponFired.Connect(subscriber, std::move(listener));
}

void UnregisterWeaponFireEvent(Handle<DOTSWeaponObject> weapon, const Object& subscriber) {
    if (weapon) weapon->onWeaponFired.Disconnect(subscriber);
}

void CleanUpWeaponSystemEntities(World& world) {
    EntityQuery(QueryFilter(world).WithAny<WeaponFireCommand, BulletComponent>().Without<Companion<SceneObject>>())
        .DestroyAll();
}

void CreateCustomBattleRecord(CommandWriter commands, Entity owner, Entity target, const Vec3& position, double value,
                              uint32_t elementMask) {
    DOTSWeaponSystemShares::CreateDamageRecord(commands, position, value,
                                               {.caster = owner, .target = target, .elementMask = elementMask});
}

}  // namespace DOTSWeaponSystemAccess

}  // namespace Ember::Velkor::DOTSWeaponSystem
