#pragma once

#include <limits>

#include "battle/flock/FlockComponents.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Ember::Pelagon::Shoalgrid {

/// The flock space: a box of cells in the XY plane, within which agents perceive each other and move.
/// A world's agents all belong to one.
class Shoalgrid final : public Component {
public:
    /// Raised by `MarkAsChanged`, and before the simulation of a frame when the box or its object has moved.
    static inline Signal<Shoalgrid&> OnValuesModified;

    /// The oldest space that is awake, or null.
    static Shoalgrid* First();

    /// In cells.
    int dimensions_x = 30;
    int dimensions_y = 30;
    int dimensions_z = 0;
    float cellSize = 1;
    /// An agent that leaves the box comes back on the opposite side; otherwise it stops at the edge.
    bool wrapEdges = true;
    float boundaryBuffer = 10;
    /// Per agent and frame, of skipping the neighbour search.
    float sleepChance = 0.25f;
    int maxCellCapacity = 30;
    bool capCellCapacity = true;

    Vec3 WorldDimensions() const { return Vec3(dimensions_x, dimensions_y, dimensions_z) * cellSize; }
    /// How many of a cell's point agents can be perceived.
    int CellCapacity() const { return capCellCapacity ? maxCellCapacity : std::numeric_limits<int>::max(); }

    /// The box's lower corner.
    Vec3 WorldOffset() const { return offset; }
    void SetWorldOffset(const Vec3& corner);

    /// The values that its agents carry.
    BoundaryData Boundary() const { return {WorldDimensions(), offset, boundaryBuffer, wrapEdges}; }
    FlockMatrixData Matrices() const;

    void MarkAsChanged();

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Vec3 offset{0};
    bool offsetDirty = false;
    Mat4 announcedTransform{1};
};

}  // namespace Ember::Pelagon::Shoalgrid
