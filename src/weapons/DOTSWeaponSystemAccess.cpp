/*
 * Gives game code one set of functions for steering the weapon systems. Some write straight into a
 * system's fields, some create a one-shot command entity for a system to carry out later, and the
 * listeners are connected and disconnected by their subscriber. Functions that start from a scene
 * object first look up its live entity in the default world, and send no command without one.
 */
#include "weapons/DOTSWeaponSystemAccess.h"

#include "ecs_support/HybridConvertToEntity.h"
#include "weapons/aim/AimCrossComponents.h"
#include "weapons/aim/DOTSWeaponAimCrossUI.h"
#include "weapons/bullets/DOTSWeaponBulletMovementSystem.h"
#include "weapons/execution/DOTSWeaponExecutionSystem.h"
#include "weapons/execution/DOTSWeaponSystemShares.h"
#include "weapons/firing/DOTSWeaponGunPoint.h"
#include "weapons/firing/WeaponComponents.h"
#include "weapons/records/DOTSWeaponBattleRecordFlushSystem.h"
#include "weapons/records/RecordTextSystems.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

// Both systems hold a pointer of their own, so they are set together to keep searches and bullets
// on the same targets. A system that the world lacks is skipped. Null is the way to unregister.
void SetProvider(World& world, const ISpatialHashmapProvider* provider) {
    if (auto* execution = world.FindSystem<DOTSWeaponExecutionSystem>()) execution->provider = provider;
    if (auto* movement = world.FindSystem<DOTSWeaponBulletMovementSystem>())
        movement->spatialHashmapProvider = provider;
}

/// The entity of the component's object in the default world; null before its conversion and after its end.
Entity LiveEntityOf(const Component& component) {
    const auto* hybrid = component.Owner().Get<DOTSCore::HybridConvertToEntity>();
    const World* world = World::Default();
    // The object may still hold its entity after that was destroyed, hence the check with the
    // world. Callers then need to test only for null.
    return hybrid && world && world->IsAlive(hybrid->Entity()) ? hybrid->Entity() : Entity{};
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
    // The object is updated in either case, so a conversion still to come starts from the new
    // data. An entity that already exists has to be told by command as well.
    weapon.SetDataBeforeConversion(weaponID, skillID);
    if (const Entity entity = LiveEntityOf(weapon))
        World::Default()->Create(WeaponRuntimeChangeCommand{entity, weaponID, skillID});
}

void ChangeDOTSWeaponGunPointFireParticle(DOTSWeaponObject& weapon, std::string_view particle) {
    for (const auto& point : weapon.gunPoints) {
        // Empty places in the list of gun points are passed over.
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

void BindDOTSWeaponToAimCross(const DOTSWeaponObject& weapon, const DOTSWeaponAimCrossUI& aimCross) {
    const DOTSWeaponAimCrossLinkCommand link{LiveEntityOf(weapon), LiveEntityOf(aimCross), true};
    // If either end has no live entity the request is dropped, not kept for later, so the caller
    // must bind again after conversion.
    if (link.weaponEntity && link.aimCrossEntity) World::Default()->Create(link);
}

void UnbindDOTSWeaponFromAimCross(const DOTSWeaponAimCrossUI& aimCross) {
    // The link is stored on the cross alone, so the weapon need not be named. With linkOn false
    // the link system writes a null weapon.
    const DOTSWeaponAimCrossLinkCommand unlink{{}, LiveEntityOf(aimCross), false};
    if (unlink.aimCrossEntity) World::Default()->Create(unlink);
}

void CleanUpWeaponSystemEntities(World& world) {
    // Either component is enough to match. Entities with a scene object as companion are left out,
    // which spares the templates that later bullets are made from.
    EntityQuery(QueryFilter(world).WithAny<WeaponFireCommand, BulletComponent>().Without<Companion<SceneObject>>())
        .DestroyAll();
}

void CreateCustomBattleRecord(CommandWriter commands, Entity owner, Entity target, const Vec3& position, double value,
                              uint32_t elementMask) {
    DOTSWeaponSystemShares::CreateDamageRecord(commands, position, value,
                                               {.caster = owner, .target = target, .elementMask = elementMask});
}

void RegisterBattleDamageRecordCallback(World& world, const Object& subscriber, DamageRecordCallback callback) {
    auto* flush = world.FindSystem<DOTSWeaponBattleRecordFlushSystem>();
    if (!flush) return;
    // The event is made for the first subscriber and stays in place after the last one leaves. In
    // a world without the flush system the callback is dropped.
    if (!flush->damageRecordCallback) flush->damageRecordCallback.emplace();
    flush->damageRecordCallback->Connect(subscriber, std::move(callback));
}

void UnregisterBattleDamageRecordCallback(World& world, const Object& subscriber) {
    auto* flush = world.FindSystem<DOTSWeaponBattleRecordFlushSystem>();
    if (flush && flush->damageRecordCallback) flush->damageRecordCallback->Disconnect(subscriber);
}

void SetBattleTextColor(World& world, std::span<const Color> colors) {
    // Replaces the whole table: after a call with three colours there are exactly three, whatever
    // was set before.
    world.GetSystem<DOTSWeaponBattleRecordTextHybridSystem>().colorArray.assign(colors.begin(), colors.end());
}

void SetBattleTextFilter(World& world, std::span<const DOTSWeaponBattleTextRule> rules) {
    auto& colorRules = world.GetSystem<DOTSWeaponBattleRecordTextSystem>().colorRules;
    // Adds to the rules of earlier calls. A pair of layers that is not mentioned keeps its colour;
    // one set to 3 and then to 5 ends up with 5.
    for (const auto& rule : rules) colorRules[{rule.attackerLayer, rule.receiverLayer}] = rule.colorID;
}

void SetBattleTextDemoUse(World& world, bool demoUse) {
    world.GetSystem<DOTSWeaponBattleRecordTextSystem>().demoUsage = demoUse;
}

}  // namespace DOTSWeaponSystemAccess

}  // namespace Ember::Velkor::DOTSWeaponSystem
