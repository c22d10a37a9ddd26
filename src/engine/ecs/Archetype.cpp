#include "engine/ecs/Archetype.h"

#include <algorithm>
#include <cstring>

namespace Ember {
namespace {

constexpr int firstCapacity = 8;

void Relocate(const ComponentType& type, void* place, void* from) {
    if (type.relocate) {
        type.relocate(place, from);
    } else {
        std::memcpy(place, from, type.size);
    }
}

void Destroy(const Archetype::Column& column, int row) {
    if (column.type->destroy) column.type->destroy(column.At(row));
}

}  // namespace

Archetype::Archetype(const ComponentMask& mask) : mask(mask) {
    for (int id = 0; id < maxComponentTypes; ++id) {
        if (mask[id] && ComponentType::ById(id).size > 0) columns.push_back({&ComponentType::ById(id)});
    }
    for (Column& column : columns) columnOf[column.type->id] = &column;
}

Archetype::~Archetype() {
    while (Size() > 0) Remove(Size() - 1);
}

int Archetype::AppendRaw(Entity entity, uint64_t version) {
    if (Size() == capacity) {
        capacity = std::max(firstCapacity, capacity * 2);
        entities.reserve(capacity);
        for (Column& column : columns) {
            const size_t size = column.type->size;
            const auto old = std::exchange(column.data, std::make_unique_for_overwrite<std::byte[]>(capacity * size));
            for (int row = 0; row < Size(); ++row) Relocate(*column.type, column.At(row), old.get() + row * size);
        }
    }
    for (Column& column : columns) column.writtenAt = version;
    entities.push_back(entity);
    return Size() - 1;
}

int Archetype::Append(Entity entity, uint64_t version) {
    const int row = AppendRaw(entity, version);
    for (const Column& column : columns) column.type->construct(column.At(row));
    return row;
}

int Archetype::Adopt(Archetype& source, int sourceRow, uint64_t version) {
    const int row = AppendRaw(source.entities[sourceRow], version);
    for (const Column& column : columns) {
        if (const Column* origin = source.Find(column.type->id)) {
            Relocate(*column.type, column.At(row), origin->At(sourceRow));
        } else {
            column.type->construct(column.At(row));
        }
    }
    for (const Column& column : source.columns) {
        if (!Find(column.type->id)) Destroy(column, sourceRow);
    }
    source.CloseGap(sourceRow);
    return row;
}

void Archetype::Remove(int row) {
    for (const Column& column : columns) Destroy(column, row);
    CloseGap(row);
}

void Archetype::CloseGap(int row) {
    const int last = Size() - 1;
    if (row != last) {
        for (const Column& column : columns) Relocate(*column.type, column.At(row), column.At(last));
        entities[row] = entities[last];
    }
    entities.pop_back();
}

}  // namespace Ember
