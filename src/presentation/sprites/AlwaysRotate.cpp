/*
 * Gives entities a rotation in two ways: a fixed one rewritten each frame, or an angle about z
 * that changes with time. The components put a tag on the entity, and the system turns tags into
 * `Rotation`. An entity with both tags ends up spinning, as that loop runs last.
 */
#include "presentation/sprites/AlwaysRotate.h"

#include "engine/assets/DataNode.h"

namespace Ember {
namespace {

// The rightmost factor acts first: z, then x, then y.
Quat EulerZXY(const Vec3& radians) {
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) * RotationZ(radians.z);
}

}  // namespace

void AlwaysRotate::Load(const DataNode& settings) {
    settings.Read("rotationSpeed", rotationSpeed);
}

void AlwaysRotate::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, AlwaysRotateTag{rotationSpeed});
}

void AlwaysRotateZero::Load(const DataNode& settings) {
    settings.Read("Vector3", Vector3);
}

void AlwaysRotateZero::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, AlwaysRotateZeroTag{Vector3});
}

void AlwaysRotateZero::Update() {
    Owner().localRotation = EulerZXY(glm::radians(Vector3));
}

void AlwaysTransformSystem::OnUpdate() {
    held.ForEach(
        [](Rotation& rotation, const AlwaysRotateZeroTag& fixed) { rotation.value = EulerZXY(fixed.rotation); });

    const float dt = Time().deltaTime;
    spinning.ForEach([dt](Rotation& rotation, AlwaysRotateTag& spin) {
        spin.currentEuler += spin.speed * dt;
        // Taking off a full turn keeps the angle small, and so precise: 6.30 becomes about 0.017.
        if (spin.currentEuler > 2 * pi) spin.currentEuler -= 2 * pi;
        rotation.value = RotationZ(spin.currentEuler);
    });
}

}  // namespace Ember
