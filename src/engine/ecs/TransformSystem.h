/*
 * Declares the transform pass and the three queries that feed it, which share no entity: the copy
 * tag makes a follower, even beside a `Parent`; without the tag, having a `Parent` separates
 * children from roots.
 */
#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "engine/scene/SceneObject.h"

namespace Ember {

/// Brings every `LocalToWorld` up to date.
class TransformSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;
    Mat4 WorldMatrixOf(Entity entity) const;

    Query<Translation, Rotation, LocalToWorld, const Companion<SceneObject>> followers =
        Select().With<CopyTransformFromSceneObject>();
    Query<LocalToWorld, const Translation, const Rotation*, const NonUniformScale*> roots =
        Select().Without<Parent, CopyTransformFromSceneObject>();
    Query<LocalToWorld> children = Select().With<Parent>().Without<CopyTransformFromSceneObject>();
};

}  // namespace Ember
