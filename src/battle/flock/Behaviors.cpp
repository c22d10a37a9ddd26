#include "battle/flock/Behaviors.h"

#include <cstring>
#include <optional>

namespace Ember::Pelagon::Shoalgrid {
namespace {

/// Closer than this there is no telling which way is away; that rules out the agent itself.
constexpr float leastSeparation = 0.001f;

// Separation is the hottest loop of a battle, so it takes four neighbours at a time, without a branch.
// A comparison of these vectors gives all ones in the lanes where it holds.
using Floats = float __attribute__((vector_size(FlockSnapshot::laneCount * sizeof(float))));
using Ints = int32_t __attribute__((vector_size(FlockSnapshot::laneCount * sizeof(int32_t))));
constexpr Ints laneNumbers{0, 1, 2, 3};

template <class Lanes, class T>
Lanes LoadLanes(const std::vector<T>& values, int first) {
    Lanes lanes;
    std::memcpy(&lanes, values.data() + first, sizeof(lanes));
    return lanes;
}

float Sum(Floats lanes) {
    return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
}

}  // namespace

Vec3 SeekData::GetSteering(const AgentData& agent, const SteeringData& steering, const Neighborhood& neighbors) const {
    const FlockSnapshot& flock = neighbors.flock;
    std::optional<Vec3> target;
    float nearestSquared = Radius * Radius;
    for (const NeighborData& run : neighbors.runs) {
        if ((run.tags & TagMask) == 0) continue;
        for (int i = run.begin; i < run.end; ++i) {
            if ((flock.tagBits[i] & TagMask) == 0 || flock.entities[i] == agent.Entity) continue;
            const Vec3 position(flock.x[i], flock.y[i], agent.Position.z);
            const float squared = LengthSquared(position - agent.Position);
            if (squared < nearestSquared) {
                nearestSquared = squared;
                target = position;
            }
        }
    }
    return target ? steering.GetSeekVector(*target, agent.Position, agent.Velocity) * Weight : Vec3(0);
}

Vec3 SeparationData::GetSteering(const AgentData& agent, const SteeringData& steering,
                                 const Neighborhood& neighbors) const {
    const FlockSnapshot& flock = neighbors.flock;
    Floats awayX{}, awayY{};
    for (const NeighborData& run : neighbors.runs) {
        if ((run.tags & TagMask) == 0) continue;
        for (int i = run.begin; i < run.end; i += FlockSnapshot::laneCount) {
            const Floats dx = agent.Position.x - LoadLanes<Floats>(flock.x, i);
            const Floats dy = agent.Position.y - LoadLanes<Floats>(flock.y, i);
            const Floats squared = dx * dx + dy * dy;
            const Ints inRun = i + laneNumbers < run.end;
            const Ints heeded = (LoadLanes<Ints>(flock.tagBits, i) & static_cast<int32_t>(TagMask)) != 0;
            const Ints inRange = (squared > leastSeparation * leastSeparation) & (squared < Radius * Radius);
            const Floats strength = (inRun & heeded & inRange) ? 1 / squared : Floats{};
            awayX += dx * strength;
            awayY += dy * strength;
        }
    }
    // Only its direction matters, so the sum serves as well as the mean.
    return steering.GetSteerVector({Sum(awayX), Sum(awayY), 0}, agent.Velocity) * Weight;
}

}  // namespace Ember::Pelagon::Shoalgrid
