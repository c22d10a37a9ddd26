#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/math/Math.h"

// What ties an agent to its flock space, and what it perceives there.

namespace Ember::Pelagon::Shoalgrid {

class Shoalgrid;

struct FlockData {
    Handle<Shoalgrid> Flock;
};

/// The space's box. An axis without extent is flat: agents stay on its `Offset`.
struct BoundaryData {
    Vec3 Dimensions{0};
    Vec3 Offset{0};  ///< The lower corner.
    float Margin = 0;
    bool Wrap = false;
};

struct FlockMatrixData {
    Mat4 WorldToFlockMatrix{1};
    Mat4 FlockToWorldMatrix{1};

    /// For a space whose object has this transform.
    static FlockMatrixData At(const Mat4& localToWorld) { return {glm::inverse(localToWorld), localToWorld}; }

    Vec3 WorldToFlockPoint(const Vec3& point) const { return WorldToFlockMatrix * Vec4(point, 1); }
    Vec3 FlockToWorldPoint(const Vec3& point) const { return FlockToWorldMatrix * Vec4(point, 1); }
    Vec3 FlockToWorldDirection(const Vec3& direction) const { return FlockToWorldMatrix * Vec4(direction, 0); }
};

/// What the agent's behaviours want to be told by the next frame's neighbour search, which then clears it.
struct PerceptionData {
    float perceptionRadius = 0;
    float lookAheadSeconds = 0;
    uint32_t globalSearchTagMask = 0;  ///< Agents with these tags are perceived at any distance.

    void Clear() { *this = {}; }
    void ExpandPerceptionRadius(float radius) { perceptionRadius = Larger(perceptionRadius, radius); }
    void ExpandLookAheadSeconds(float seconds) { lookAheadSeconds = Larger(lookAheadSeconds, seconds); }
    void AddGlobalSearchTag(uint8_t tag) { AddGlobalSearchTagMask(1u << tag); }
    void AddGlobalSearchTagMask(uint32_t mask) { globalSearchTagMask |= mask; }

private:
    static float Larger(float current, float wanted) {
        return wanted > current || std::isnan(current) ? wanted : current;
    }
};

/// An element of the agent's neighbour list: a run of consecutive agents in this frame's `FlockSnapshot`.
/// An agent is among its own neighbours.
struct NeighborData {
    static constexpr int inlineCapacity = 6;

    int begin = 0;
    int end = 0;
    uint32_t tags = 0;  ///< The bit of every tag in the run.
};

}  // namespace Ember::Pelagon::Shoalgrid
