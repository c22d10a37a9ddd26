#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/ecs/World.h"
#include "engine/math/Color.h"
#include "weapons/execution/BattleRecords.h"
#include "weapons/firing/DOTSWeaponObject.h"
#include "weapons/targets/ISpatialHashmapProvider.h"

namespace Ember::Velkor::DOTSWeaponSystem {

class DOTSWeaponAimCrossUI;
struct DOTSWeaponBattleTextRule;

/// What the game asks of the weapons. Main thread only, but for `CreateCustomBattleRecord`.
/// The operations that take no world act on the default one.
namespace DOTSWeaponSystemAccess {

// Targets

/// The last one registered is used, and must stay until it is unregistered or the world ends.
/// Without one, searches find nothing and bullets strike nothing.
void RegisterSpatialHashmapProvider(World& world, const ISpatialHashmapProvider& provider);
void UnregisterSpatialHashmapProvider(World& world);

// Weapons

/// Works before and after conversion. A live weapon changes in the next initialization and may then fire at once.
void ChangeDOTSWeaponData(DOTSWeaponObject& weapon, int weaponID, int skillID);
/// Gives every gun point the muzzle effect at that address, or none for an empty one.
void ChangeDOTSWeaponGunPointFireParticle(DOTSWeaponObject& weapon, std::string_view particle);
/// The listener gets each shot's recoil for as long as `subscriber` lives. A missing weapon is ignored.
void RegisterWeaponFireEvent(Handle<DOTSWeaponObject> weapon, const Object& subscriber,
                             std::function<void(float)> listener);
void UnregisterWeaponFireEvent(Handle<DOTSWeaponObject> weapon, const Object& subscriber);

/// Both do nothing before their objects are converted.
void BindDOTSWeaponToAimCross(const DOTSWeaponObject& weapon, const DOTSWeaponAimCrossUI& aimCross);
void UnbindDOTSWeaponFromAimCross(const DOTSWeaponAimCrossUI& aimCross);

/// Destroys every bullet and waiting fire command at once. The bullets' templates stay.
void CleanUpWeaponSystemEntities(World& world);

// Records

/// Reports damage that no weapon dealt. `value` is the change of hit points, so it is negative.
void CreateCustomBattleRecord(CommandWriter commands, Entity owner, Entity target, const Vec3& position, double value,
                              uint32_t elementMask);

/// Gets a frame's records and their positions, which are good only during the call.
using DamageRecordCallback = std::function<void(std::span<const Vec3>, std::span<const DOTSWeaponDamageRecord>)>;
void RegisterBattleDamageRecordCallback(World& world, const Object& subscriber, DamageRecordCallback callback);
void UnregisterBattleDamageRecordCallback(World& world, const Object& subscriber);

void SetBattleTextColor(World& world, std::span<const Color> colors);
/// A later rule for the same pair of layers wins.
void SetBattleTextFilter(World& world, std::span<const DOTSWeaponBattleTextRule> rules);
void SetBattleTextDemoUse(World& world, bool demoUse);

}  // namespace DOTSWeaponSystemAccess

}  // namespace Ember::Velkor::DOTSWeaponSystem
