/*
 * Sizes pictures in two separate ways. For a weapon, the conversion records the scale of the
 * chosen part, and a system works out the part's size from that record and the hero's range at
 * each update. The effects in a ScaleList change only when SetScale is called.
 */
#include "battle/hero_weapons/WeaponRoundChange.h"

#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "engine/assets/DataNode.h"

namespace Ember {
namespace {

using enum WeaponRound::RoundType;

SceneObject& ScaledPart(SceneObject& weapon, int childIndex) {
    return childIndex == WeaponRound::wholeWeapon ? weapon : weapon.Child(childIndex);
}

// With a base scale of (2, 2, 1) and a range of 1.5, ScaleX gives (3, 2, 0), ScaleY (2, 3, 0) and
// RoundScale (3, 3, 1.5).
Vec3 AxisFactors(WeaponRound::RoundType type, float range) {
    switch (type) {
        case ScaleX: return {range, 1, 0};
        case ScaleY: return {1, range, 0};
        case RoundScale: break;
    }
    return Vec3(range);
}

void Resize(SceneObject& object, float size, bool withChildren) {
    // Replaces the old scale instead of multiplying it, so repeated calls do not build up.
    object.localScale = {size, size, 0};
    if (!withChildren) return;
    for (SceneObject* child : object.Children()) Resize(*child, size, true);
}

}  // namespace

WeaponRound WeaponRoundChange::ReadRound(const DataNode& settings, int childCount) {
    WeaponRound round;
    if (const auto type = settings.Find("roleType")) {
        round.roleType =
            type->AsEnum<WeaponRound::RoundType>({{"RoundScale", RoundScale}, {"ScaleX", ScaleX}, {"ScaleY", ScaleY}});
    }
    settings.Read("childIndex", round.childIndex);
    // With 3 children, -1 to 2 are allowed, -1 being the whole weapon. ScaledPart relies on this
    // and does no check of its own.
    if (round.childIndex < WeaponRound::wholeWeapon || round.childIndex >= childCount)
        settings["childIndex"].Fail("there is no such child");
    return round;
}

void WeaponRoundChange::Load(const DataNode& settings) {
    _weaponRounds = ReadRound(settings, Owner().ChildCount());
}

void WeaponRoundChange::Convert(Entity entity, World& world, Conversion&) {
    const auto [type, childIndex] = _weaponRounds;
    // The scale is recorded once, and the system multiplies this record, not the current scale.
    // Growth therefore does not compound from frame to frame.
    world.Add(entity, WeaponScaleData{type, ScaledPart(Owner(), childIndex).localScale, childIndex});
}

void WeaponRoundSystem::OnCreate() {
    // Keeps OnUpdate from running without a hero, whose stats it reads unchecked.
    RequireSingletonForUpdate<PlayerComponent>();
}

void WeaponRoundSystem::OnUpdate() {
    const float range = world.Read<PlayerRuntimeData>(world.SingletonEntity<PlayerComponent>()).targetRange.multiply;
    weapons.ForEach([range](const Companion<Velkor::DOTSWeaponSystem::DOTSWeaponObject>& weapon,
                            const WeaponScaleData& base) {
        if (weapon)
            ScaledPart(weapon->Owner(), base.childIndex).localScale = base.scale * AxisFactors(base.roleType, range);
    });
}

void WeaponBulletRound::SetScale(float size) {
    constexpr float leastChange = 0.01f;
    // Compared with the size last set, not last asked for, so small steps are not lost. From 1, a
    // call with 1.005 is ignored and a following one with 1.011 is applied.
    if (std::abs(targetRound - size) < leastChange) return;
    targetRound = size;
    for (const auto& [needScaleChild, object] : ScaleList) {
        if (object) Resize(*object, size, needScaleChild);
    }
}

}  // namespace Ember
