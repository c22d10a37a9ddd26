#pragma once

#include "engine/ecs/Components.h"
#include "engine/math/Math.h"

namespace Ember {

/// These three are relative to the entity's `Parent`, or to the world without one.
struct Translation {
    Vec3 value{0};
};
struct Rotation {
    Quat value = noRotation;
};
struct NonUniformScale {
    Vec3 value{1};
};

struct Parent {
    Entity value;

    void RemapEntities(EntityMap map) { value = map(value); }
};

/// Where the entity stood when `TransformSystem` last ran.
struct LocalToWorld {
    Mat4 value{1};

    Vec3 Position() const { return value[3]; }
    Quat Rotation() const { return RotationOf(value); }
    Vec3 Right() const { return value[0]; }
    Vec3 Up() const { return value[1]; }
    Vec3 Forward() const { return value[2]; }
};

/// The entity takes its place in the world from its `Companion<SceneObject>`, each frame.
struct CopyTransformFromSceneObject {};

}  // namespace Ember
