#pragma once

#include "engine/ecs/Entity.h"
#include "weapons/targets/CellMap.h"

namespace Ember::Velkor::DOTSWeaponSystem {

using SpatialHashmap = CellMap<Entity>;

/// Lends the weapons a map of where their targets stand. It is read while the weapon group runs.
class ISpatialHashmapProvider {
public:
    /// The edge of a cell, in world units.
    virtual float GetCellSize() const = 0;
    /// How many cells a search may reach out from its own.
    virtual float GetMaxCellRange() const = 0;
    /// The world is the XY plane, and every key has z = 0.
    virtual bool IsXYAxis2D() const = 0;
    /// Lists each entity that can be hit under the cell that holds its position, and a large one under more.
    virtual const SpatialHashmap& GetSpatialHashmap() const = 0;

protected:
    ~ISpatialHashmapProvider() = default;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
