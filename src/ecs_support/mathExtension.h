#pragma once

#include "engine/math/Math.h"

/// Pure functions, fit for jobs. Angles are in radians.
namespace Ember::Velkor::DOTSCore::mathExtension {

/// Arrives exactly when `distance` is enough.
Vec3 moveTowards(Vec3 from, Vec3 to, float distance);

float angleBetween(Vec3 normalizedFrom, Vec3 normalizedTo);
/// Positive when the turn is counter-clockwise about `axis`.
float signedAngleBetween(Vec3 normalizedFrom, Vec3 normalizedTo, Vec3 axis);

/// One step of a critically damped approach, which never overshoots. Keep `velocity` from call to call.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed);

float angleBetween(Quat a, Quat b);
/// Turns by at most `maxRadian`, the shorter way round.
Quat rotateTowards(Quat from, Quat to, float maxRadian);

}  // namespace Ember::Velkor::DOTSCore::mathExtension
