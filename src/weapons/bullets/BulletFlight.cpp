/*
 * Computes a bullet's next position without moving it. Steer turns the bullet itself, while
 * FollowPath moves an unseen centre and adds the path's offset to it. Both measure their distance
 * to the aim against the squared reachRange and note in ignoreExplosionDistance whether the target
 * is still out of reach. HandleFinalPosition later reads that flag to tell a short step from an
 * arrival.
 */
#include "weapons/bullets/BulletFlight.h"

#include "ecs_support/mathExtension.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

constexpr Vec3 gravity{0, -9.8f, 0};
/// The time that a constant spiral takes to open to its radius.
constexpr float spiralOpeningSeconds = 0.2f;

/// The axis is taken as it is, not normalised.
Vec3 SpiralOffset(const BulletMoveSpecialPathComponent& path, float radius, float time) {
    // A quaternion takes half the angle: at 90 degrees per second, one second gives 45 here and a
    // quarter turn of the offset.
    const float halfAngle = glm::radians(path.value2 * time) / 2;
    return Quat(std::cos(halfAngle), path.axis * std::sin(halfAngle)) * (Axis::forward * radius);
}

Vec3 PathOffset(const BulletMoveSpecialPathComponent& path, float time) {
    switch (path.path) {
        using enum PreDefinedPath;
        case SinWave: return path.axis * (path.value2 * std::sin(time * path.value1));
        case Spiral: return SpiralOffset(path, path.value1 * time, time);
        // The radius grows from nothing, so the bullet doesn't jump off its centre: a radius of 3
        // is 1.5 after 0.1 seconds.
        case ConstSpiral: return SpiralOffset(path, path.value1 * std::min(time / spiralOpeningSeconds, 1.f), time);
        default: return Vec3(0);
    }
}

/// How a homing path's figure is turned: to face its target, or not at all when that lies straight above or below.
Quat PathOrientation(const Vec3& toTarget) {
    return toTarget.x == 0 && toTarget.z == 0 ? noRotation : LookRotation(toTarget, noRotation);
}

}  // namespace

void BulletFlight::Steer(BulletMoveTargetPositionComponent& step, const BulletBasicMoveComponent& move,
                         const Pose& pose, const std::optional<Vec3>& aim, float dt) {
    step.ignoreExplosionDistance = aim && LengthSquared(*aim - pose.position) > move.reachRange;
    if (step.ignoreExplosionDistance) {
        const Quat wanted = LookRotation(*aim - pose.position, pose.rotation);
        // The turn is capped per frame, so the bullet flies an arc: at 3 radians per second and a
        // dt of 0.02 it turns by at most 0.06.
        const Quat heading =
            DOTSCore::mathExtension::rotateTowards(pose.rotation, wanted, move.rotationSpeedInRadius * dt);
        // Should the target vanish later, the fall starts again from rest.
        step.currentGravity = Vec3(0);
        step.targetPosition = pose.position + heading * Axis::forward * move.speed * dt;
    } else if (aim) {
        step.targetPosition = *aim;
    } else {
        // Gravity builds up a speed: with a multiplier of 1 and a dt of 0.1, the bullet falls at
        // 0.98, then at 1.96. The flight itself keeps to initRotation, because the current
        // rotation already tips with the fall.
        step.currentGravity += gravity * move.gravityMultiply * dt;
        step.targetPosition =
            pose.position + move.initRotation * Axis::forward * move.speed * dt + step.currentGravity * dt;
    }
}

void BulletFlight::FollowPath(BulletMoveTargetPositionComponent& step, const BulletBasicMoveComponent& move,
                              const BulletMoveSpecialPathComponent& path, BulletMoveSpecialPathTempTranslation& centre,
                              const std::optional<Vec3>& aim, float dt) {
    centre.passedTime += dt;
    step.ignoreExplosionDistance = aim && LengthSquared(*aim - centre.tempPosition) > move.reachRange;
    if (step.ignoreExplosionDistance) {
        centre.tempPosition += NormalizeSafe(*aim - centre.tempPosition) * move.speed * dt;
    } else if (aim) {
        centre.tempPosition = *aim;
    } else {
        centre.tempPosition += move.initRotation * Axis::forward * move.speed * dt;
    }
    // Once the centre stands on the aim the difference is zero, and PathOrientation leaves the
    // figure unturned.
    const Quat orientation = aim ? PathOrientation(*aim - centre.tempPosition) : move.initRotation;
    step.targetPosition = centre.tempPosition + orientation * PathOffset(path, centre.passedTime);
}

Vec3 BulletFlight::Wobble(BulletMoveNoiseComponent& noise, float dt) {
    // Taken before the swing moves on, so a new bullet, whose noise is -1, first aims a full
    // offset to one side.
    const Vec3 offset = noise.offset * noise.noise;
    noise.noise += noise.noiseSpeed * dt;
    // Always inwards: after a long frame, a short one may still end beyond the turning point.
    if (std::abs(noise.noise) >= 1) noise.noiseSpeed = std::copysign(noise.noiseSpeed, -noise.noise);
    return offset;
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
