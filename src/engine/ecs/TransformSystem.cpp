/*
 * Refreshes world matrices in three passes. Followers copy their scene object, roots compose their
 * own components, and children multiply their way up the parent chain. The third pass must come
 * last, as it reads what the first two wrote.
 */
#include "engine/ecs/TransformSystem.h"

namespace Ember {
namespace {

Mat4 LocalMatrix(const Translation* position, const Rotation* rotation, const NonUniformScale* scale) {
    return Compose(position ? position->value : Vec3(0), rotation ? rotation->value : noRotation,
                   scale ? scale->value : Vec3(1));
}

}  // namespace

void TransformSystem::OnUpdate() {
    followers.ForEach(
        [](Translation& position, Rotation& rotation, LocalToWorld& matrix, const Companion<SceneObject>& object) {
            // Without a companion object the entity keeps its previous matrix, position and
            // rotation.
            if (!object) return;
            matrix.value = object->LocalToWorld();
            position.value = matrix.Position();
            rotation.value = object->Rotation();
        });
    roots.ParallelForEach([](LocalToWorld& matrix, const Translation& position, const Rotation* rotation,
                             const NonUniformScale* scale) { matrix.value = LocalMatrix(&position, rotation, scale); });
    children.ParallelForEach([&](Entity entity, LocalToWorld& matrix) { matrix.value = WorldMatrixOf(entity); });
}

// Reads only the matrices of roots and followers, which are final by now, so children need no order among themselves.
Mat4 TransformSystem::WorldMatrixOf(Entity entity) const {
    const auto* parent = world.TryRead<Parent>(entity);
    // A follower ends the climb even if it has a parent, because its matrix is already in world
    // space.
    if (!parent || world.Has<CopyTransformFromSceneObject>(entity)) {
        const auto* matrix = world.TryRead<LocalToWorld>(entity);
        return matrix ? matrix->value : Mat4(1);
    }
    // An intermediate parent's matrix is recomputed, since another worker may be writing it.
    // Unrotated and unscaled, offsets 5, 2 and 1 down the chain add up to 8.
    return WorldMatrixOf(parent->value) * LocalMatrix(world.TryRead<Translation>(entity),
                                                      world.TryRead<Rotation>(entity),
                                                      world.TryRead<NonUniformScale>(entity));
}

}  // namespace Ember
