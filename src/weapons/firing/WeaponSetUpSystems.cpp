/*
 * Gives weapons their numbers, by looking up the game's ids in the shared data and writing indices
 * and values onto the entity. New weapons and weapon changes both go through Equip, and differ in
 * the cooldown they start with and in when their commands are carried out. Cooldown and reload
 * modifiers come in separately, written straight into the runtime component.
 */
#include "weapons/firing/WeaponSetUpSystems.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

// One draw serves a whole pass, and each weapon adds its index so that no two in it share a seed.
// The draw stays within int32_t, which leaves room for that sum in uint32_t.
uint32_t DrawSeed() {
    return Random::Global().NextInt(std::numeric_limits<int32_t>::max());
}

/// Records all that makes `entity` the weapon `order` asks for, loaded and at full accuracy, but for its cooldown
/// timer.
const WeaponData& Equip(CommandWriter commands, Entity entity, const WeaponSystemDataCollection& data,
                        const WeaponRuntimeInitialComponent& order, uint32_t seed) {
    const int weaponIndex = data.WeaponIndex(order.representingWeaponID);
    const WeaponData& weapon = data.weaponData[weaponIndex];
    // Fields not named here keep their defaults: automatic reload is on and the highest accuracy
    // is 1, which is also where the accuracy component starts.
    commands.Add(entity, WeaponRuntimeComponent{
                             .owner = order.owner,
                             .targetQueryOverrideTransform = order.targetQueryOverrideTransform,
                             .representingSkillID = data.SkillIndex(order.representingSkillID),
                             .maxAmmo = weapon.magazine,
                             .reloadTime = weapon.reloadDuration,
                             .cd = weapon.cd,
                             .minAccurate = weapon.accurate,
                             .accurateRecoverSpeed = weapon.accurateRecover,
                             .representingWeaponID = weaponIndex,
                         });
    commands.Add(entity, WeaponAccurateComponent{.randomNumber = Random(seed), .accurateLose = weapon.accurateLose});
    // A magazine of 0 means endless ammunition. The removal matters on a weapon change: an old
    // magazine left behind would still limit the shots, with a capacity of 0 to refill to.
    if (weapon.magazine == 0) {
        commands.Remove<WeaponMagazineComponent>(entity);
    } else {
        commands.Add(entity, WeaponMagazineComponent{.remainAmmo = weapon.magazine});
    }
    return weapon;
}

}  // namespace

void DOTSWeaponObjectInitializationSystem::OnUpdate(const WeaponSystemDataCollection& data) {
    const uint32_t seed = DrawSeed();
    const CommandWriter commands = world.beginInitialization.CreateCommandBuffer();
    newWeapons.ForEach([&](Entity entity, int index, const WeaponRuntimeInitialComponent& order) {
        commands.Remove<WeaponRuntimeInitialComponent>(entity);
        const WeaponData& weapon = Equip(commands, entity, data, order, seed + index);
        commands.Add(entity, WeaponFiringComponent{.cdTimer = weapon.cd});
    });
}

void DOTSWeaponObjectDataChangeSystem::OnUpdate(const WeaponSystemDataCollection& data) {
    const uint32_t seed = DrawSeed();
    const CommandWriter commands = world.endInitialization.CreateCommandBuffer();
    changes.ForEach([&](Entity command, int index, const WeaponRuntimeChangeCommand& change) {
        commands.Destroy(command);
        const Entity weapon = change.weaponEntity;
        // Serves live and waiting weapons alike. The ids come from the change, since a live
        // weapon's component holds indices in their place, which Equip would look up as ids.
        const auto orderKeeping = [&](const auto& current) {
            return WeaponRuntimeInitialComponent{current.owner, current.targetQueryOverrideTransform,
                                                 change.representingWeaponID, change.representingSkillID};
        };
        if (const auto* live = world.TryRead<WeaponRuntimeComponent>(weapon)) {
            Equip(commands, weapon, data, orderKeeping(*live), seed + index);
            commands.Set(weapon, WeaponFiringComponent{.cdTimer = 0});
        } else if (const auto* waiting = world.TryRead<WeaponRuntimeInitialComponent>(weapon)) {
            commands.Set(weapon, orderKeeping(*waiting));
        }
    });
}

void DOTSWeaponRuntimeDataChangeSystem::OnUpdate(const WeaponSystemDataCollection& data) {
    modified.ForEach([&](WeaponRuntimeComponent& runtime, const CdModifiers& modifiers) {
        if (modifiers.IsEmpty()) return;
        const auto apply = [&](int entry, float base) {
            return entry < modifiers.Length() ? modifiers[entry].Apply(base) : base;
        };
        // Each pass starts from the record, not from the current values, so modifiers do not
        // compound: if one halves a cooldown of 2 s, writing the buffer twice still gives 1 s.
        const WeaponData& weapon = data.weaponData[runtime.representingWeaponID];
        runtime.cd = apply(WeaponOwnerCdBuffer::cooldownEntry, weapon.cd);
        runtime.reloadTime = apply(WeaponOwnerCdBuffer::reloadEntry, weapon.reloadDuration);
    });
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
