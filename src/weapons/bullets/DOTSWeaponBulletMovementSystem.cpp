/*
 * Moves bullets in three passes over the frame. The first writes each bullet's next position into
 * its step component, the second tests for hits at the position it still holds, and the last takes
 * the step. The order matters: the last pass reads what the first wrote, and hits are reported
 * with the pose from before the move. Stages go to the endSimulation buffer and destroyed bullets
 * to the beginInitialization one.
 */
#include "weapons/bullets/DOTSWeaponBulletMovementSystem.h"

#include "weapons/bullets/BulletFlight.h"
#include "weapons/execution/DOTSWeaponSystemShares.h"
#include "weapons/targets/TargetGrid.h"

namespace Ember::Velkor::DOTSWeaponSystem {

namespace {

using enum WeaponFireCommand::WeaponFireType;

constexpr int flightGrain = 1024;
constexpr int collisionGrain = 256;
/// A bullet with a radius up to this share of a cell looks only in its own.
constexpr float smallBulletShare = 0.25f;

/// Each entity once, though a large one is listed under several of the cells.
void FindOverlaps(const EntityManager& entities, const TargetGrid& grid, const Vec3& centre, float radius,
                  uint32_t layers, std::vector<Entity>& overlaps) {
    // With cells of 4, a radius of 1 still counts as small, while 1.5 searches as many cells
    // around as CellReach gives, up to the grid's maxCellRange.
    const bool isSmall = radius <= grid.cellSize * smallBulletShare;
    const int reach = isSmall ? 0 : std::min(CellReach(radius, grid.cellSize), grid.maxCellRange);
    overlaps.clear();
    grid.ForEachCellAround(centre, reach, [&](const Int3&, std::span<const Entity> listed) {
        for (const Entity entity : listed) {
            const auto position = PositionIfHittable(entities, entity, layers);
            // Only the bullet's radius counts here; the target is taken as the point of its
            // position.
            if (!position || grid.DistanceSquared(*position, centre) > radius * radius) continue;
            if (std::ranges::find(overlaps, entity) == overlaps.end()) overlaps.push_back(entity);
        }
    });
}

}  // namespace

void DOTSWeaponBulletMovementSystem::OnUpdate(const WeaponSystemDataCollection& data) {
    const float dt = Time().deltaTime;
    // With time stopped, as under an advert, a step of no length would count as an arrival.
    if (dt == 0) return;
    HandleTargetPositionOfBasicMovement(dt);
    HandleTargetPositionOfSpecialPathMovement(dt);
    // Without a provider bullets strike nothing, but still fly and arrive.
    if (spatialHashmapProvider) HandleSpatialCollision(data);
    HandleFinalPosition();
}

void DOTSWeaponBulletMovementSystem::HandleTargetPositionOfBasicMovement(float dt) {
    const auto steer = [&](Step& step, BulletMoveNoiseComponent* noise, const Move& move,
                           const BulletRuntimeComponent& runtime, const Translation& position,
                           const Rotation& rotation) {
        // The swing goes on even while there is no target to apply it to.
        const Vec3 wobble = noise ? BulletFlight::Wobble(*noise, dt) : Vec3(0);
        std::optional<Vec3> aim = PositionOf(world, runtime.target);
        if (aim) *aim += wobble;
        BulletFlight::Steer(step, move, {position.value, rotation.value}, aim, dt);
    };
    steered.ParallelForEach(steer, flightGrain);
}

void DOTSWeaponBulletMovementSystem::HandleTargetPositionOfSpecialPathMovement(float dt) {
    const auto follow = [&](Step& step, BulletMoveSpecialPathTempTranslation& centre,
                            const BulletMoveSpecialPathComponent& path, const Move& move,
                            const BulletRuntimeComponent& runtime) {
        // The path is steered from its centre, so the bullet's own position isn't needed.
        BulletFlight::FollowPath(step, move, path, centre, PositionOf(world, runtime.target), dt);
    };
    onPaths.ParallelForEach(follow, flightGrain);
}

void DOTSWeaponBulletMovementSystem::HandleSpatialCollision(const WeaponSystemDataCollection& data) {
    const TargetGrid grid(*spatialHashmapProvider);
    const ParallelWriter commands = world.endSimulation.CreateParallelWriter();
    const ParallelWriter bulletCommands = world.beginInitialization.CreateParallelWriter();
    // One list per worker, so that the jobs share none. The resize must come before they start, as
    // it may move the lists; their memory is reused from frame to frame.
    overlapsByWorker.resize(Jobs::WorkerCount());

    const auto collide = [&](Entity bullet, int index, BulletMoveCollisionComponent& collision,
                             const BulletSpatialCollisionComponent& shape, const BulletRuntimeComponent& runtime,
                             const Translation& position, const Rotation& rotation) {
        if (!collision.executeWhenCollide) return;
        const SkillData& skill = data.skillData[runtime.representingSkillID];
        const Pose pose{position.value, rotation.value};
        std::vector<Entity>& overlaps = overlapsByWorker[Jobs::WorkerIndex()];
        FindOverlaps(world, grid, pose.position, shape.radius, skill.targetingData.collisionLayer, overlaps);

        for (const Entity struck : overlaps) {
            // With one penetration left and two overlaps, the first runs the collide stage and
            // uses it up, and the second finds the bullet spent.
            const bool isSpent = collision.remainPenetrateCount <= 0;
            const WeaponFireCommand stage{
                .fireType = isSpent ? End : Collide, .calledByBullet = true, .owner = runtime.owner, .target = struck};
            if (isSpent) {
                if (skill.callEndWhenCollide)
                    DOTSWeaponSystemShares::CreateFireAndParticleCommand(commands.At(index), skill, pose, stage);
                // A spent bullet goes whether or not its skill asks for the end stage.
                bulletCommands.At(index).Destroy(bullet);
            } else {
                --collision.remainPenetrateCount;
                DOTSWeaponSystemShares::CreateFireCommand(commands.At(index), skill, pose, stage);
            }
        }
    };
    colliders.ParallelForEach(collide, collisionGrain);
}

void DOTSWeaponBulletMovementSystem::HandleFinalPosition() {
    const auto advance = [](Translation& position, Rotation& rotation, BulletLifeTimeComponent& life, const Step& step,
                            const Move& move) {
        const Vec3 way = step.targetPosition - position.value;
        // The reach is squared: at a reach of 0.5, a step of 0.4 compares as 0.16 to 0.25 and ends
        // the flight, unless the flag says that the target is still out of reach.
        if (step.ignoreExplosionDistance || LengthSquared(way) > move.reachRange) {
            // Facing along the step also gives Steer the heading from which it turns in the next
            // frame.
            rotation.value = LookRotation(way, rotation.value);
        } else {
            // The bullet isn't destroyed here: HandleBulletLifeTime finds no life left, removes it
            // and fires its end stage if it has one.
            life.remainLifeTime = 0;  // It has arrived.
        }
        position.value = step.targetPosition;
    };
    movers.ParallelForEach(advance, flightGrain);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
