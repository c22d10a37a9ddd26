/*
 * Makes each weapon from its template under a common root object, sets it up asleep and then wakes
 * it to be converted. Every frame the root is moved to the hero and, unless the run is paused,
 * each weapon is turned and its trigger set. The list knows a weapon by item and skill, the maps
 * by item alone, and adding and removing change them together. When the hero is gone, all the
 * weapons go too.
 */
#include "battle/hero_weapons/WeaponRootSystem.h"

#include <glm/trigonometric.hpp>

#include "battle/hero/HeroComponents.h"
#include "battle/hero_weapons/WeaponMarkers.h"
#include "battle/hero_weapons/WeaponUpgradeInfo.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/RunComponents.h"
#include "ecs_support/HybridConvertToEntity.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioManager.h"
#include "engine/ecs/Transforms.h"
#include "weapons/DOTSWeaponSystemAccess.h"

namespace Ember {
namespace {

using namespace Velkor::DOTSWeaponSystem;

/// Never exactly along an axis, so that a shot's direction always has a well-defined "up".
Quat WeaponRotation(const World& world, Entity weapon, const PlayerFacingComponent& facing) {
    constexpr float nudge = 0.0001f;  // Degrees.
    constexpr float shortOfFullTurn = 0.999f;
    float degrees = facing.isFacingRight ? nudge : 180 - nudge;
    if (world.Has<WeaponAlignWithPlayer::Tag>(weapon)) {
        const Vec2 aim = facing.facingDirection;
        const float angle = glm::degrees(std::atan2(std::abs(aim.y), aim.x));
        // The angle is taken from the height without its sign, so it runs from 0 to 180, and the
        // sign is put back here. Straight up, 90 degrees becomes 89.9101; straight left, 180
        // becomes 179.8201. The factor alone would leave an aim to the right at exactly 0, which
        // is why the nudge is added as well.
        degrees = (aim.y >= 0 ? angle : -angle) * shortOfFullTurn + nudge;
    } else if (world.Has<WeaponConstantFollowPlayer::Tag>(weapon)) {
        return noRotation;
    }
    return Quat(glm::radians(Vec3(nudge, nudge, degrees)));
}

auto FindHeld(std::vector<WeaponRootSystem::HeldWeapon>& weapons, int weaponID, int skillID) {
    return std::ranges::find_if(weapons,
                                [=](const auto& held) { return held.weaponID == weaponID && held.skillID == skillID; });
}

}  // namespace

void WeaponRootSystem::OnUpdate() {
    // Sought at each update until it is found; until then AddWeapon returns null.
    if (!weaponRoot && GameplayManager::instance) weaponRoot = GameplayManager::instance->weaponRoot;
    if (!weaponRoot) return;
    const Entity hero = world.SingletonEntity<PlayerComponent>();
    if (!hero) return DropAllWeapons();

    // Done ahead of the pause check, so the weapons stay on the hero in a paused run, while their
    // direction and trigger are left as they were.
    weaponRoot->SetPosition(world.Read<LocalToWorld>(hero).Position());
    if (const auto* run = world.TryReadSingleton<GameplayRuntimeData>(); run && run->gamePaused) return;

    const auto& facing = world.Read<PlayerFacingComponent>(hero);
    weaponObjects.ForEach([&](Entity entity, const Companion<Weapon>& weapon) {
        if (!weapon) return;
        weapon->Owner().SetRotation(WeaponRotation(world, entity, facing));
        if (!world.Has<DOTSWeaponFireOnceTag>(entity)) weapon->fire = true;
    });
}

DOTSWeaponObject* WeaponRootSystem::AddWeapon(const WeaponRequest& request) {
    if (!weaponRoot) return nullptr;
    // Both ids must match: the same item with another skill is made as a new weapon.
    if (const auto held = FindHeld(weapons, request.weaponID, request.skillID); held != weapons.end() && held->object) {
        SetLevel(*held->object, request);
        return held->object.Get();
    }
    Weapon& weapon = MakeWeapon(request);
    weapons.push_back({request.weaponID, request.skillID, weapon});
    WeaponDic[request.weaponID] = weapon;
    if (request.isActive) WeaponActiveDic[request.weaponID] = weapon;
    return &weapon;
}

DOTSWeaponObject& WeaponRootSystem::MakeWeapon(const WeaponRequest& request) {
    // Set up while inactive, since waking is what sends it to be converted.
    SceneObject& object =
        ObjectTemplate::Load(request.weaponPrefab)->Instantiate(weaponRoot.Get(), SceneObject::Initially::Inactive);
    auto* weapon = object.Get<Weapon>();
    Require(weapon != nullptr, "a weapon's template has a DOTSWeaponObject");

    if (request.isActive) object.GetOrAdd<WeaponActiveSkillUsageTag>();
    // A 0 in the template means the weapon's own item. It must be filled in before the object
    // wakes, because the conversion copies the id into the entity's component.
    if (auto* temporary = object.Get<WeaponLifeTimeInfo>(); temporary && temporary->weaponId == 0)
        temporary->weaponId = request.weaponID;
    DOTSWeaponSystemAccess::ChangeDOTSWeaponData(*weapon, request.weaponID, request.skillID);
    if (!request.fireParticle.empty())
        DOTSWeaponSystemAccess::ChangeDOTSWeaponGunPointFireParticle(*weapon, request.fireParticle);
    if (!request.soundType.empty()) {
        // The request holds only a view of the name, which may be gone by the time of a shot, so
        // the handler keeps a string of its own.
        DOTSWeaponSystemAccess::RegisterWeaponFireEvent(
            weapon, *weapon, [sound = std::string(request.soundType)](float) { AudioManager::PlaySound(sound); });
    }
    SetLevel(*weapon, request);

    object.SetActive(true);
    weapon->fire = !object.Get<WeaponFireOnceTag>();
    return *weapon;
}

// The level can be kept in two places. Once the entity has its damage buffer, the growth entry is
// rewritten there. Before that, as when MakeWeapon calls this, the values wait in
// WeaponUpgradeInfo for its conversion. A weapon with neither is left as it is.
void WeaponRootSystem::SetLevel(const Weapon& weapon, const WeaponRequest& request) {
    const auto* hybrid = weapon.Owner().Get<Velkor::DOTSCore::HybridConvertToEntity>();
    auto* modifiers = world.TryGet<DynamicBuffer<WeaponOwnerDamageBuffer>>(hybrid ? hybrid->Entity() : Entity{});
    // The length is checked because a buffer may exist without a growth entry, as the empty one
    // does that NPCWeaponObject adds.
    if (modifiers && modifiers->Length() > WeaponUpgradeInfo::growthEntry) {
        WeaponUpgradeInfo::ResetParameters(request.growInfo, (*modifiers)[WeaponUpgradeInfo::growthEntry],
                                           request.level);
    } else if (auto* upgrade = weapon.Owner().Get<WeaponUpgradeInfo>()) {
        upgrade->startLevel = request.level;
        upgrade->startBuff = request.growInfo;
    }
}

void WeaponRootSystem::RemoveWeapon(int weaponID, int skillID) {
    const auto held = FindHeld(weapons, weaponID, skillID);
    if (held == weapons.end()) return;
    // The object may already have been destroyed elsewhere; its records are erased all the same.
    if (held->object) held->object->Owner().Destroy();
    weapons.erase(held);
    WeaponDic.erase(weaponID);
    WeaponActiveDic.erase(weaponID);
}

DOTSWeaponObject* WeaponRootSystem::FindWeapon(int weaponID) const {
    const auto entry = WeaponDic.find(weaponID);
    return entry == WeaponDic.end() ? nullptr : entry->second.Get();
}

// Goes through RemoveWeapon so that the maps are cleared along with the list. The ids come from an
// entry that is held, so each call erases one and the loop ends. They are passed by value, and so
// outlast that entry.
void WeaponRootSystem::DropAllWeapons() {
    while (!weapons.empty()) RemoveWeapon(weapons.back().weaponID, weapons.back().skillID);
    isRebornFire = false;
    WeaponObject = nullptr;
}

}  // namespace Ember
