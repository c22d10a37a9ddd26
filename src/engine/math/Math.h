#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Ember {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr Quat noRotation{1, 0, 0, 0};

/// The battle is played in the XY plane with y up. A rotation's "forward" is its local z.
namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace Axis

template <class Vector>
float LengthSquared(const Vector& v) {
    return glm::dot(v, v);
}

/// The unit vector along `v`, or `fallback` when `v` has no direction.
template <class Vector>
Vector NormalizeSafe(const Vector& v, const Vector& fallback = Vector(0)) {
    const float squared = LengthSquared(v);
    return squared > std::numeric_limits<float>::min() ? v / std::sqrt(squared) : fallback;
}

/// A turn in the screen's plane, counter-clockwise.
inline Quat RotationZ(float radians) {
    return glm::angleAxis(radians, Axis::forward);
}

/// Scales, then rotates, then moves.
inline Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

/// The rotation of a matrix made by `Compose`, whatever its scale.
inline Quat RotationOf(const Mat4& matrix) {
    const glm::mat3 basis(NormalizeSafe(Vec3(matrix[0]), Axis::right), NormalizeSafe(Vec3(matrix[1]), Axis::up),
                          NormalizeSafe(Vec3(matrix[2]), Axis::forward));
    return glm::normalize(glm::quat_cast(basis));
}

/// An axis-aligned rectangle; `min` is its lower left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace Ember
