#include "weapons/Pose.h"

namespace Ember::Velkor::DOTSWeaponSystem {

Quat LookRotation(const Vec3& direction, const Quat& fallback) {
    const Vec3 forward = NormalizeSafe(direction);
    if (forward == Vec3(0)) return fallback;
    // Straight up and down count as the ends of the right half of the screen.
    const Vec3 right = NormalizeSafe(glm::cross(Axis::up, forward), -Axis::forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
