#pragma once

#include "engine/base/Object.h"
#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/Entity.h"

// Any default-constructible, copyable struct is a component; an empty one is a tag and takes no storage.
// These are the ones that the world itself gives a meaning to.

namespace Ember {

/// Marks an entity template. Queries pass it over unless they ask for templates, and copies do not get the mark.
struct Prefab {};

/// Queries pass the entity over unless they ask for disabled ones.
struct Disabled {};

/// On a root, a buffer of these lists the root and then its parts. They are copied, enabled and destroyed as one.
struct LinkedEntityGroup {
    static constexpr int inlineCapacity = 4;
    Entity value;

    void RemapEntities(EntityMap map) { value = map(value); }
};

/// A component with `static constexpr bool isCleanup = true` is not copied to instances and outlives its entity:
/// a destroyed entity lingers with nothing but these until the last is removed.
template <class T>
concept CleanupComponent = requires {
    requires T::isCleanup;
};

/// Refers to one of the world's distinct values of `T`, which many entities have in common.
template <class T>
struct Shared {
    int index = 0;
};

/// Lets systems reach a scene component of exactly class `T`, or the `SceneObject` itself, from its entity.
/// It reads as empty once the scene object is destroyed.
template <class T>
struct Companion : Handle<T> {
    using CompanionOf = T;
    using Handle<T>::Handle;
};

}  // namespace Ember
