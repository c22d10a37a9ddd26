#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Drops the fraction. What no 32-bit integer can hold, infinities and NaN included, gives the smallest one.
inline int TruncateToInt(float value) {
    constexpr float limit = 0x1p31f;
    return value >= -limit && value < limit ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

/// The cell that holds `position`. A flat world has only z = 0.
inline Int3 CellOf(const Vec3& position, float cellSize, bool flat) {
    const auto along = [cellSize](float coordinate) { return TruncateToInt(std::floor(coordinate / cellSize)); };
    return {along(position.x), along(position.y), flat ? 0 : along(position.z)};
}

/// How many cells to either side of its own a circle may touch.
inline int CellReach(float radius, float cellSize) {
    constexpr float slack = 0.01f;  // A radius of exactly one cell reaches one cell, not two.
    return TruncateToInt((radius - slack) / cellSize) + 1;
}

/// Two cells with the same key count as one.
constexpr int32_t CellKey(const Int3& cell) {
    return static_cast<int32_t>(static_cast<uint32_t>(cell.x) * 0x4C7F6DD1u +
                                static_cast<uint32_t>(cell.y) * 0x4822A3E9u +
                                static_cast<uint32_t>(cell.z) * 0xAAC3C25Du + 0xD21D0945u);
}

/// Values by cell key, made afresh each frame: `Clear`, `Add` them all, `Build`, then read from any number of workers.
/// A cell's values lie side by side in the order they were added. Storage is kept, so only a new record size allocates.
template <class Value>
class CellMap {
public:
    void Clear() {
        added.clear();
        cells.clear();
    }
    void Add(int32_t key, const Value& value) { added.push_back({key, 0, value}); }

    /// A counting sort of all that was added.
    void Build() {
        cells.assign(std::bit_ceil(2 * added.size() + 2), Cell{});
        shift = std::countl_zero(static_cast<uint32_t>(cells.size() - 1));
        for (Entry& entry : added) {
            entry.slot = SlotOf(entry.key);
            cells[entry.slot].key = entry.key;
            ++cells[entry.slot].count;
        }
        uint32_t end = 0;
        for (Cell& cell : cells) cell.first = end += cell.count;
        values.resize(added.size());
        for (size_t i = added.size(); i-- > 0;) values[--cells[added[i].slot].first] = added[i].value;
    }

    /// Good until the next `Clear` or `Build`.
    std::span<const Value> At(int32_t key) const {
        if (cells.empty()) return {};
        const Cell& cell = cells[SlotOf(key)];
        return {values.data() + cell.first, cell.count};
    }

private:
    struct Entry {
        int32_t key;
        uint32_t slot;
        Value value;
    };
    struct Cell {
        int32_t key = 0;
        uint32_t first = 0;
        uint32_t count = 0;  ///< 0 marks a vacant slot.
    };

    /// The key's slot, or the vacant one it would take. The table is never more than half full.
    uint32_t SlotOf(int32_t key) const {
        constexpr uint32_t goldenRatio = 0x9E3779B9u;
        uint32_t slot = static_cast<uint32_t>(key) * goldenRatio >> shift;
        while (cells[slot].count != 0 && cells[slot].key != key) slot = (slot + 1) & (cells.size() - 1);
        return slot;
    }

    std::vector<Entry> added;
    std::vector<Cell> cells;
    std::vector<Value> values;
    int shift = 0;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
