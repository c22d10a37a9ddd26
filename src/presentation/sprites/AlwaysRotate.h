#pragma once

#include "engine/ecs/Conversion.h"
#include "engine/ecs/Transforms.h"

namespace Ember {

struct AlwaysRotateTag {
    float speed = 0;         ///< Radians a second, counter-clockwise.
    float currentEuler = 0;  ///< Radians.
};

struct AlwaysRotateZeroTag {
    Vec3 rotation{0};  ///< Radians about z, then x, then y.
};

/// Makes its object's entity spin in the screen's plane.
class AlwaysRotate final : public Component, public IConvertToEntity {
public:
    float rotationSpeed = 0;  ///< Radians a second.

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Holds its object, and that object's entity, at fixed angles.
class AlwaysRotateZero final : public Component, public IConvertToEntity {
public:
    Vec3 Vector3{0};  ///< The object reads them as degrees, the entity as radians.

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;

private:
    void Update() override;
};

/// Applies both. Spinning goes on while the run is paused.
class AlwaysTransformSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<Rotation, const AlwaysRotateZeroTag> held = Select();
    Query<Rotation, AlwaysRotateTag> spinning = Select();
};

}  // namespace Ember
