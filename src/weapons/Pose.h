#pragma once

#include <optional>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Transforms.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Where something happens, and which way it faces.
struct Pose {
    Vec3 position{0};
    Quat rotation = noRotation;

    Vec3 Forward() const { return rotation * Axis::forward; }
};

/// The rotation whose forward axis points along `direction` with its top up; `fallback` when there is no direction.
Quat LookRotation(const Vec3& direction, const Quat& fallback);

/// Both give nothing for an entity that has no place in the world, the null entity and destroyed ones included.
inline std::optional<Pose> PoseOf(const EntityManager& entities, Entity entity) {
    const auto* transform = entities.TryRead<LocalToWorld>(entity);
    return transform ? std::optional(Pose{transform->Position(), transform->Rotation()}) : std::nullopt;
}
inline std::optional<Vec3> PositionOf(const EntityManager& entities, Entity entity) {
    const auto* transform = entities.TryRead<LocalToWorld>(entity);
    return transform ? std::optional(transform->Position()) : std::nullopt;
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
