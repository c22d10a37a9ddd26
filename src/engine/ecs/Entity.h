#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "engine/base/FunctionRef.h"

namespace Ember {

/// Names an entity of one world. Indices are reused, versions are not, so a stale id never names a new entity.
/// `Entity{}` is the null entity, which tests false.
struct Entity {
    int32_t index = 0;
    int32_t version = 0;

    explicit operator bool() const { return index != 0; }
    auto operator<=>(const Entity&) const = default;
};

/// Gives the entity that now stands for another. A component or buffer element that refers to entities declares
/// `void RemapEntities(EntityMap map)`; it is called when a linked group is copied and when a command buffer plays
/// back.
using EntityMap = FunctionRef<Entity(Entity)>;

template <class T>
concept RefersToEntities = requires(T& value, EntityMap map) {
    value.RemapEntities(map);
};

}  // namespace Ember

template <>
struct std::hash<Ember::Entity> {
    size_t operator()(Ember::Entity entity) const { return static_cast<size_t>(entity.version) << 32 ^ entity.index; }
};
