#pragma once

#include "weapons/Pose.h"
#include "weapons/bullets/BulletComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Where a bullet goes next. Each writes that into `step` and leaves the bullet where it is.
namespace BulletFlight {

/// Turns towards `aim` as fast as it can. Without one it flies the way it was fired, and falls.
void Steer(BulletMoveTargetPositionComponent& step, const BulletBasicMoveComponent& move, const Pose& pose,
           const std::optional<Vec3>& aim, float dt);

/// Draws the path's figure around a centre that heads straight for `aim`, or the way the bullet was fired.
void FollowPath(BulletMoveTargetPositionComponent& step, const BulletBasicMoveComponent& move,
                const BulletMoveSpecialPathComponent& path, BulletMoveSpecialPathTempTranslation& centre,
                const std::optional<Vec3>& aim, float dt);

/// Gives this frame's offset of the aim from the target, and swings on.
Vec3 Wobble(BulletMoveNoiseComponent& noise, float dt);

}  // namespace BulletFlight

}  // namespace Ember::Velkor::DOTSWeaponSystem
