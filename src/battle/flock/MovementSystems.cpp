/*
 * Carries agents from gathered force to velocity, to a position in flock space, and at last to a
 * place in the world. The systems share no state but the agents' components, so each works on what
 * the one before it left there. Mirror agents go the other way: their scene object gives the
 * position, and the velocity is derived from it.
 */
#include "battle/flock/MovementSystems.h"

#include "battle/run/RunComponents.h"
#include "engine/render/world/Camera.h"

namespace Ember::Pelagon::Shoalgrid {
namespace {

/// The force gathered during a knock-back counts this many times as it ends, so that the agent turns back at once.
constexpr float pushRecoveryBoost = 10;
constexpr float depthPerUnitOfHeight = 0.001f;

bool IsRunPaused(World& world) {
    const auto* run = world.TryReadSingleton<GameplayRuntimeData>();
    return run && run->gamePaused;
}

void Accelerate(AgentData& agent, AccelerationData& acceleration, float maxSpeed, float dt) {
    float& push = acceleration.remainPushDuration;
    const bool wasPushed = push > 0;
    if (wasPushed) push -= dt;
    if (wasPushed && push >= 0) {
        // The gathered force is not cleared on this path, so it keeps adding up while the push
        // lasts. Nor does the speed limit apply to the push.
        agent.Velocity = acceleration.PushVelocity;
        if (push > 0) push -= dt;
        return;
    }
    // The boost applies when the subtraction above took the push below zero. A gathered force of 3
    // over 0.02 s then adds 0.6 instead of 0.06.
    const Vec3 change = acceleration.Value * dt * (wasPushed ? pushRecoveryBoost : 1);
    agent.Velocity = SteeringData::LimitLength(agent.Velocity + change, maxSpeed);
    // The behaviours add to this value, so it must start the next round at zero.
    acceleration.Value = Vec3(0);
}

/// Into [start, start + extent).
float Wrapped(float value, float start, float extent) {
    if (value >= start && value < start + extent) return value;
    // fmod keeps the sign of its first argument, hence the extra extent below start. With start
    // -10 and extent 20, -13 leaves -3, which becomes 17 and ends at 7.
    const float remainder = std::fmod(value - start, extent);
    return start + (remainder < 0 ? remainder + extent : remainder);
}

void Confine(AgentData& agent, const BoundaryData& box, int axis) {
    const float start = box.Offset[axis];
    const float extent = box.Dimensions[axis];
    float& position = agent.Position[axis];
    if (extent > 0) {
        position = box.Wrap ? Wrapped(position, start, extent) : std::clamp(position, start, start + extent);
    } else {
        // A flat axis, such as z with no cells, has no range to wrap in, and fmod by zero would
        // give NaN.
        position = start;
        agent.Velocity[axis] = 0;
    }
}

}  // namespace

void AgentPositionSystem::OnUpdate() {
    const float dt = Time().deltaTime;
    const bool paused = IsRunPaused(world);
    if (!paused) steerers.ParallelForEach([dt](SteeringData& steering) { steering.Timer(dt); });
    mirrors.ForEach([&](AgentData& agent, const FlockMatrixData& space, const LocalToWorld& transform) {
        const Vec3 position = space.WorldToFlockPoint(transform.Position());
        // Must come before the position is overwritten, as it measures the step from the old one.
        // A dt of zero would divide by zero.
        agent.Velocity = dt > 0 ? (position - agent.Position) / dt : Vec3(0);
        if (!paused) agent.Position = position;
    });
}

void SteeringAccelerationSystem::OnUpdate() {
    const float dt = Time().deltaTime;
    agents.ParallelForEach([dt](AgentData& agent, AccelerationData& acceleration, const SteeringData& steering) {
        Accelerate(agent, acceleration, steering.MaxSpeed, dt);
    });
}

void ValidateBoundedAgentSystem::OnUpdate() {
    agents.ParallelForEach([](AgentData& agent, const BoundaryData& box) {
        for (int axis = 0; axis < Vec3::length(); ++axis) Confine(agent, box, axis);
    });
}

void SteeringVelocitySystem::OnUpdate() {
    if (IsRunPaused(world)) return;
    const float dt = Time().deltaTime;
    agents.ParallelForEach([dt](AgentData& agent) {
        if (agent.isFreeze) return;
        agent.Position += agent.Velocity * dt;
        agent.Forward = NormalizeSafe(agent.Velocity, agent.Forward);
    });
}

void SteeringPositionSystem::OnUpdate() {
    // Without a main camera the last known height stays in use.
    if (const Camera* camera = Camera::Main()) cameraY = camera->Position().y;
    agents.ParallelForEach([&](Translation& translation, const AgentData& agent, const FlockMatrixData& space) {
        const Vec2 position = space.FlockToWorldPoint(agent.Position);
        translation.value = {position, (position.y - cameraY) * depthPerUnitOfHeight};
    });
}

}  // namespace Ember::Pelagon::Shoalgrid
