/*
 * Moves positions and rotations towards a target step by step, and measures the angles between
 * them. Nothing is remembered between calls; the velocity of smoothDamp belongs to the caller. The
 * angle functions and Slerp rely on inputs of unit length, since they read a dot product as a
 * cosine.
 */
#include "ecs_support/mathExtension.h"

#include <limits>

namespace Ember::Velkor::DOTSCore::mathExtension {
namespace {

constexpr float epsilon = std::numeric_limits<float>::epsilon();
constexpr float shortestSmoothTime = 0.0001f;
/// Above this dot product two rotations are too close to divide by the sine between them.
constexpr float slerpThreshold = 0.9995f;

// Rounding takes the dot product of two equal unit vectors past 1.
float Acos(float cosine) {
    return static_cast<float>(std::acos(std::clamp<double>(cosine, -1, 1)));
}

float Sin(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

/// Close to e^-x for small x.
float Decay(double x) {
    // For x = 1 this gives 1 / 2.715, about 0.3683, where e^-1 is about 0.3679.
    return static_cast<float>(1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x));
}

Quat Slerp(Quat from, Quat to, float t) {
    float cosine = glm::dot(from, to);
    if (cosine < 0) {
        // A quaternion and its negative are the same rotation, so flipping one end turns a dot
        // product of -0.5 into 0.5 and takes the shorter way.
        to = -to;
        cosine = -cosine;
    }
    if (cosine >= slerpThreshold) return glm::normalize(from + (to - from) * t);
    const float angle = Acos(cosine);
    const float sine = std::sqrt(1 - cosine * cosine);
    return from * (Sin((1 - t) * angle) / sine) + to * (Sin(t * angle) / sine);
}

}  // namespace

Vec3 moveTowards(Vec3 from, Vec3 to, float distance) {
    const Vec3 way = to - from;
    const float squared = LengthSquared(way);
    // The first test also prevents a division by zero when both points are equal. From the origin
    // to (3, 4, 0) with distance 2, 25 exceeds 4 and the result is (1.2, 1.6, 0).
    if (squared <= epsilon || squared <= distance * distance) return to;
    return from + way * distance / std::sqrt(squared);
}

float angleBetween(Vec3 normalizedFrom, Vec3 normalizedTo) {
    return Acos(glm::dot(normalizedFrom, normalizedTo));
}

float signedAngleBetween(Vec3 normalizedFrom, Vec3 normalizedTo, Vec3 axis) {
    return angleBetween(normalizedFrom, normalizedTo) *
           glm::sign(glm::dot(axis, glm::cross(normalizedFrom, normalizedTo)));
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The lower bound keeps omega finite for a smooth time of 0.
    smoothTime = std::fmax(smoothTime, shortestSmoothTime);
    const float omega = 2 / smoothTime;
    const float decay = Decay(omega * deltaTime);

    Vec3 change = from - to;
    const float maxChange = maxSpeed * smoothTime;
    // The gap is shortened to what maxSpeed covers in smoothTime: 10 and 0.5 allow 5 units.
    if (LengthSquared(change) > maxChange * maxChange) change *= maxChange / glm::length(change);

    const Vec3 push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const Vec3 result = (from - change) + (change + push) * decay;
    // A positive product means that the step went past the target; it then ends there, at rest.
    if (glm::dot(to - from, result - to) <= 0) return result;
    velocity = Vec3(0);
    return to;
}

float angleBetween(Quat a, Quat b) {
    // The dot product is the cosine of half the angle: a quarter turn gives 0.7071, and twice its
    // arc cosine is 1.5708.
    return 2 * Acos(std::abs(glm::dot(a, b)));
}

Quat rotateTowards(Quat from, Quat to, float maxRadian) {
    const float angle = angleBetween(from, to);
    // The fraction is capped at 1 so as not to turn past the target: an angle of 1 with maxRadian
    // 0.25 gives 0.25.
    return angle <= epsilon ? to : Slerp(from, to, std::fmin(maxRadian / angle, 1.f));
}

}  // namespace Ember::Velkor::DOTSCore::mathExtension
