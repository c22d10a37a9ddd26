#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"

// What an agent of the flock is and how it moves. Positions and directions are in the flock space's coordinates.

namespace Ember::Pelagon::Shoalgrid {

struct AgentData {
    uint8_t Tag = 0;    ///< See `TagMaskUtility`.
    bool Fill = false;  ///< It occupies every cell that its radius touches, not just the one it stands in.
    float Radius = 0;
    Vec3 Position{0};
    Vec3 Velocity{0};
    Vec3 Forward = Axis::forward;  ///< Its last heading, of unit length.
    bool Sleeping = false;         ///< It sits out this frame's neighbour search, and so coasts.
    bool isFreeze = false;         ///< It perceives nothing and holds its place.
    int32_t UniqueID = 0;
    Ember::Entity Entity;

    bool Equals(const AgentData& other) const { return Entity == other.Entity && Position == other.Position; }
    uint32_t TagBit() const { return 1u << Tag; }
    bool TagInMask(uint32_t mask) const { return (TagBit() & mask) != 0; }

    void RemapEntities(EntityMap map) { Entity = map(Entity); }
};

/// The agent lives in the XY plane.
struct Agent2DTag {};

/// On the agents that move themselves.
struct SteeringData {
    float MaxSpeed = 0;
    float MaxForce = 0;  ///< Of each behaviour, before its weight.
    float cdTimer = 0;   ///< Seconds of slow-down left.
    float modifier = 0;  ///< The fraction of its speed that a slowed agent loses.

    /// Replaces any slow-down that is still running.
    void SetTempSpeed(float timer, float fraction) {
        cdTimer = timer;
        modifier = fraction;
    }
    void Timer(float dt) {
        if (cdTimer > 0) cdTimer -= dt;
    }

    /// The force that turns `velocity` into full speed along `desired`; none when that has no direction.
    Vec3 GetSteerVector(const Vec3& desired, const Vec3& velocity) const {
        if (desired == Vec3(0)) return Vec3(0);
        const float speed = std::max(0.f, cdTimer > 0 ? MaxSpeed * (1 - modifier) : MaxSpeed);
        return LimitLength(NormalizeSafe(desired) * speed - velocity, MaxForce);
    }
    Vec3 GetSeekVector(const Vec3& target, const Vec3& position, const Vec3& velocity) const {
        return GetSteerVector(target - position, velocity);
    }

    static Vec3 LimitLength(const Vec3& v, float limit) {
        const float squared = LengthSquared(v);
        return squared > limit * limit ? v * (limit / std::sqrt(squared)) : v;
    }
};

struct AccelerationData {
    float remainPushDuration = 0;  ///< Seconds of knock-back left. It runs down at twice the pace of the clock.
    Vec3 PushVelocity{0};          ///< Replaces the agent's own velocity meanwhile.
    Vec3 Value{0};                 ///< The steering force gathered since it was last applied.
};

}  // namespace Ember::Pelagon::Shoalgrid
