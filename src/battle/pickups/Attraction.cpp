/*
 * Works out how far a pick-up moves toward the hero in one frame, and how high its sound is
 * pitched. The systems for drops and for experience build an `Attraction` with `Of` in each
 * update, then call `Pull` on their pick-ups, which flattens both points to the ground and leaves
 * the step to `MoveTowards`. `PickupChime` keeps its pitch from frame to frame, so it has to be
 * updated in frames without a pick-up too.
 */
#include "battle/pickups/Attraction.h"

#include <limits>

#include "battle/hero/HeroStats.h"
#include "battle/run/RunComponents.h"
#include "engine/ecs/Transforms.h"
#include "engine/platform/Clock.h"

namespace Ember {
namespace {

constexpr float pullSpeed = 10;  // Units a second.
constexpr float spiralTurn = glm::radians(5.f);

constexpr float lowestPitch = 1;
constexpr float highestPitch = 2;
constexpr float pitchRise = 0.05f;  // For each frame with a pick-up.
constexpr float pitchFall = 0.5f;   // Each second.

}  // namespace

PullStep MoveTowards(bool spiral, const Vec3& from, const Vec3& to, float step) {
    const float squared = LengthSquared(to - from);
    // The epsilon also covers a step of 0 with both points equal, where the division below would
    // be 0 by 0.
    if (squared <= std::max(step * step, std::numeric_limits<float>::epsilon())) return {to, true};

    const Vec3 straight = from + (to - from) * (step / std::sqrt(squared));
    if (!spiral) return {straight};
    const Vec3 offset = straight - to;
    // The arguments are x then y, so 0 points up and a larger angle is further clockwise. Only the
    // direction turns; the distance stays that of the straight step.
    const float bearing = std::atan2(offset.x, offset.y) + spiralTurn;  // Clockwise from up.
    return {Vec3(Vec2(to) + Vec2(std::sin(bearing), std::cos(bearing)) * glm::length(offset), 0)};
}

Attraction Attraction::Of(EntityManager& entities, Entity hero) {
    const auto* run = entities.TryReadSingleton<GameplayRuntimeData>();
    return {.heroPosition = entities.Read<LocalToWorld>(hero).Position(),
            .reachSquared = entities.Read<PlayerRuntimeData>(hero).absorbExpDistanceSq,
            .step = pullSpeed * Time().deltaTime,
            .paused = run && run->gamePaused};
}

bool Attraction::Pull(Vec3& position, bool called) const {
    if (!called && SquaredDistanceTo(position) > reachSquared) return false;
    const PullStep moved = MoveTowards(called, Vec3(Vec2(position), 0), Vec3(Vec2(heroPosition), 0), step);
    position = moved.position;
    return moved.arrived;
}

void PickupChime::Update(CommandWriter commands, bool collected, const Vec3& position) {
    // The first update lifts the initial 0 to 1, so a first pick-up sounds at 1.05. With frames of
    // 0.02 s, a pick-up in each nets 0.05 - 0.01 = 0.04.
    currentPitch = std::max(currentPitch - pitchFall * Time().deltaTime, lowestPitch);
    if (!collected || sound.Get() == noSoundKey) return;
    currentPitch = std::min(currentPitch + pitchRise, highestPitch);
    RequestSound(commands, sound.Get(), position, currentPitch);
}

}  // namespace Ember
