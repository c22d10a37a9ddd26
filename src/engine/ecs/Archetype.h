#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace Ember {

/// The entities that have exactly one set of components: a table with a contiguous column for each that holds data.
class Archetype {
public:
    struct Column {
        const ComponentType* type;
        std::unique_ptr<std::byte[]> data;
        uint64_t writtenAt = 0;  ///< The world's version when it was last open to writing.

        void* At(int row) const { return data.get() + static_cast<size_t>(row) * type->size; }
        /// Safe from several workers at once.
        void MarkWritten(uint64_t version) {
            const std::atomic_ref stamp(writtenAt);
            if (stamp.load(std::memory_order_relaxed) != version) stamp.store(version, std::memory_order_relaxed);
        }
    };

    explicit Archetype(const ComponentMask& mask);
    ~Archetype();

    const ComponentMask& Mask() const { return mask; }
    int Size() const { return static_cast<int>(entities.size()); }
    std::span<const Entity> Entities() const { return entities; }
    std::span<Column> Columns() { return columns; }
    /// Null for a tag, and for a component that these entities lack.
    Column* Find(int componentId) { return columnOf[componentId]; }

    /// Appends a row of default components and returns its number.
    int Append(Entity entity, uint64_t version);
    /// Appends a row, taking over what the two tables have in common from `source`'s row, and removes that one.
    int Adopt(Archetype& source, int sourceRow, uint64_t version);
    /// Removing a row, here or by `Adopt`, moves the last row into its place.
    void Remove(int row);

private:
    int AppendRaw(Entity entity, uint64_t version);
    void CloseGap(int row);

    ComponentMask mask;
    std::vector<Entity> entities;
    std::vector<Column> columns;
    std::array<Column*, maxComponentTypes> columnOf{};
    int capacity = 0;
};

}  // namespace Ember
