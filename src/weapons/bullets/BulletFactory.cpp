/*
 * Records the commands that turn a bullet template into a flying bullet. InstantiateBullet sets
 * what the template already carries, then adds components by skill: an interval timer, and for a
 * bullet that isn't static the movement from AddMovement. The systems pick bullets by these
 * components, so what is added here decides which of them will handle the bullet.
 */
#include "weapons/bullets/BulletFactory.h"

#include "engine/math/Random.h"
#include "weapons/bullets/BulletComponents.h"
#include "weapons/data/OwnerModifiers.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

using BulletValue = WeaponOwnerBulletBuffer::BulletValueType;

/// How far ahead a bullet without a target aims.
constexpr float blindAimDistance = 100;

// Even over the whole sphere, because equal slices of z cover equal areas. A draw of 0.8 gives z =
// 0.6 and a circle of radius 0.8. The max keeps rounding from putting a negative number under the
// root.
Vec3 RandomDirection(Random random) {
    const float z = 2 * random.NextFloat() - 1;
    const float radius = std::sqrt(std::max(1 - z * z, 0.f));
    const float angle = 2 * pi * random.NextFloat();
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

/// Drawn at playback from the bullet's real id, which unlike a placeholder is the same with any number of workers.
void AddNoise(CommandWriter commands, uint32_t sortKey, Entity bullet, float scale, float speed) {
    commands.Run(bullet, [=](EntityManager& entities, Entity real) {
        // Unsigned, so that a large product wraps around instead of overflowing.
        const uint32_t index = sortKey + static_cast<uint32_t>(real.index) * static_cast<uint32_t>(real.version);
        entities.Add(real, BulletMoveNoiseComponent{RandomDirection(Random::CreateFromIndex(index)) * scale, speed});
    });
}

void AddMovement(CommandWriter commands, uint32_t sortKey, Entity bullet, const SkillData& skill, const Pose& pose,
                 const Vec3& aim, float speed) {
    const SkillBulletMovementData& move = skill.bulletMoveData;
    commands.Add(bullet, BulletMoveCollisionComponent{move.moveCollisionLayer, skill.executeData.penetrateCount,
                                                      skill.executeData.Has(SkillExecuteData::Collide)});
    // Only a starting value: Steer or FollowPath overwrites it before HandleFinalPosition reads
    // it.
    commands.Add(bullet, BulletMoveTargetPositionComponent{.targetPosition = aim});
    commands.Add(bullet, BulletBasicMoveComponent{
                             .initRotation = pose.rotation,
                             .speed = speed,
                             .rotationSpeedInRadius = move.rotateSpeedInRadians,
                             .gravityMultiply = move.gravityMultiply,
                             .slowDown = move.drag,
                             .reachRange = move.reachRange * move.reachRange,
                         });
    if (move.specialPath != PreDefinedPath::None) {
        const auto& [x, y, z] = move.specialPathAxis;
        commands.Add(bullet, BulletMoveSpecialPathComponent{
                                 move.specialPath, move.specialPathValue1, move.specialPathValue2, {x, y, z}});
        // The centre starts where the bullet is fired, and from then on moves apart from the
        // bullet itself.
        commands.Add(bullet, BulletMoveSpecialPathTempTranslation{.tempPosition = pose.position});
    } else if (move.noiseScale > 0) {
        // A special path rules out noise, even if the skill sets both.
        AddNoise(commands, sortKey, bullet, move.noiseScale, move.noiseSpeed);
    }
}

}  // namespace

Entity DOTSWeaponSystemShares::InstantiateBullet(const EntityManager& entities, CommandWriter commands,
                                                 uint32_t sortKey, Entity bulletTemplate, const SkillData& skill,
                                                 const Pose& pose, Entity owner, Entity target) {
    const SkillExecuteData& execute = skill.executeData;
    const Entity bullet = commands.Instantiate(bulletTemplate);
    commands.Set(bullet, Translation{pose.position});
    commands.Set(bullet, Rotation{pose.rotation});
    // The timer and movement systems look the skill up again by this id, so it must be the skill's
    // index in skillData.
    commands.Set(bullet, BulletRuntimeComponent{owner, target, skill.id});
    if (execute.Has(SkillExecuteData::Interval))
        commands.Add(bullet, BulletIntervalExecutionComponent{execute.interval, execute.interval});

    float life = skill.bulletMoveData.lifeTime;
    if (!skill.bulletMoveData.isStatic) {
        // The owner's modifiers are applied once, at firing; later changes to them don't touch a
        // bullet in flight.
        const auto modifiers = entities.ReadBuffer<WeaponOwnerBulletBuffer>(owner);
        const Vec3 aim = PositionOf(entities, target).value_or(pose.position + pose.Forward() * blindAimDistance);
        AddMovement(commands, sortKey, bullet, skill, pose, aim,
                    ApplyModifiers(skill.bulletMoveData.speed, modifiers, BulletValue::Speed));
        life = ApplyModifiers(life, modifiers, BulletValue::LifeTime);
    }
    commands.Set(bullet, BulletLifeTimeComponent{life, life, execute.Has(SkillExecuteData::End)});
    return bullet;
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
