#pragma once

#include "weapons/Pose.h"
#include "weapons/targets/ISpatialHashmapProvider.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// A provider's answers, asked once, and the geometry that searches and bullets share.
struct TargetGrid {
    explicit TargetGrid(const ISpatialHashmapProvider& provider)
        : map(provider.GetSpatialHashmap()),
          cellSize(provider.GetCellSize()),
          maxCellRange(TruncateToInt(provider.GetMaxCellRange())),
          flat(provider.IsXYAxis2D()) {}

    Int3 CellAt(const Vec3& position) const { return CellOf(position, cellSize, flat); }

    /// A flat world knows no depth.
    float DistanceSquared(const Vec3& a, const Vec3& b) const {
        return flat ? LengthSquared(Vec2(a - b)) : LengthSquared(a - b);
    }

    /// Calls `visit(offset, entities)` for the cells from `centre + first` to `centre + last`, with x outermost.
    /// No key comes twice: cells that share one lie hundreds of cells apart.
    template <class Visitor>
    void ForEachCell(const Int3& centre, const Int3& first, const Int3& last, Visitor&& visit) const {
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) {
                for (int z = first.z; z <= last.z; ++z) {
                    const Int3 offset(x, y, z);
                    visit(offset, map.At(CellKey(glm::uvec3(centre) + glm::uvec3(offset))));  // Unsigned, to wrap.
                }
            }
        }
    }

    /// The same for the square or cube of cells within `reach` of the one that holds `position`.
    template <class Visitor>
    void ForEachCellAround(const Vec3& position, int reach, Visitor&& visit) const {
        if (reach < 0) return;
        const Int3 corner(reach, reach, flat ? 0 : reach);
        ForEachCell(CellAt(position), -corner, corner, visit);
    }

    const SpatialHashmap& map;
    float cellSize;
    int maxCellRange;
    bool flat;
};

/// Where the entity stands, if it is not dead and is on one of these layers.
inline std::optional<Vec3> PositionIfHittable(const EntityManager& entities, Entity entity, uint32_t layers) {
    const auto* own = entities.TryRead<SpatialHashmapTargetLayer>(entity);
    if (!own || !(own->layer & layers) || entities.Has<WeaponTargetDeadTag>(entity)) return std::nullopt;
    return PositionOf(entities, entity);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
