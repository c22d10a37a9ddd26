/*
 * Declares the system that flies and collides bullets. Its queries split the work by component:
 * steered and onPaths differ in BulletMoveSpecialPathComponent, so a bullet gets its step from one
 * of them, and movers then applies the step for both kinds.
 */
#pragma once

#include <vector>

#include "engine/ecs/Transforms.h"
#include "weapons/bullets/BulletComponents.h"
#include "weapons/data/SkillDataContainer.h"
#include "weapons/targets/ISpatialHashmapProvider.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Works out each bullet's next step, lets it strike what it overlaps where it stands, and then takes the step.
class DOTSWeaponBulletMovementSystem final : public SkillDataSystem {
public:
    using SkillDataSystem::SkillDataSystem;

    // Not owned. While it is null, the collision pass is skipped.
    const ISpatialHashmapProvider* spatialHashmapProvider = nullptr;

private:
    using Step = BulletMoveTargetPositionComponent;
    using Move = BulletBasicMoveComponent;

    void OnUpdate(const WeaponSystemDataCollection& data) override;
    void HandleTargetPositionOfBasicMovement(float dt);
    void HandleTargetPositionOfSpecialPathMovement(float dt);
    void HandleSpatialCollision(const WeaponSystemDataCollection& data);
    void HandleFinalPosition();

    // Noise is a pointer because it is optional: bullets with and without it share this query, and
    // it is null for the latter.
    Query<Step, BulletMoveNoiseComponent*, const Move, const BulletRuntimeComponent, const Translation, const Rotation>
        steered = Select().Without<BulletMoveSpecialPathComponent>();
    Query<Step, BulletMoveSpecialPathTempTranslation, const BulletMoveSpecialPathComponent, const Move,
          const BulletRuntimeComponent>
        onPaths = Select();
    Query<BulletMoveCollisionComponent, const BulletSpatialCollisionComponent, const BulletRuntimeComponent,
          const Translation, const Rotation>
        colliders = Select();
    Query<Translation, Rotation, BulletLifeTimeComponent, const Step, const Move> movers = Select();

    // Scratch space for the collision pass, indexed by worker; its contents mean nothing between
    // bullets.
    std::vector<std::vector<Entity>> overlapsByWorker;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
