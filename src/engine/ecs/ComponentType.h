#pragma once

#include <bitset>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/ecs/Components.h"

namespace Ember {

inline constexpr int maxComponentTypes = 384;
using ComponentMask = std::bitset<maxComponentTypes>;

/// What storage needs to know of a component class. The operations are null where copying bytes does the job.
struct ComponentType {
    int id = 0;
    const std::type_info* info = nullptr;
    size_t size = 0;
    bool isCleanup = false;
    void (*construct)(void* place) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    /// Move-constructs at `place` and destroys `from`.
    void (*relocate)(void* place, void* from) = nullptr;
    void (*destroy)(void* value) = nullptr;
    void (*remapEntities)(void* value, EntityMap map) = nullptr;

    static const ComponentType& ById(int id);
    /// The type of `Companion<T>` for a class known only at run time.
    static const ComponentType& OfCompanion(const std::type_info& sceneClass);

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType& type = Lookup<T>();
        return type;
    }

private:
    static const ComponentType& Register(const ComponentType& description);

    template <class T>
    static const ComponentType& Lookup() {
        if constexpr (requires { typename T::CompanionOf; }) {
            return OfCompanion(typeid(typename T::CompanionOf));
        } else {
            return Register(Describe<T>());
        }
    }

    template <class T>
    static ComponentType Describe() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>> && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        ComponentType type{
            .info = &typeid(T), .size = std::is_empty_v<T> ? 0 : sizeof(T), .isCleanup = CleanupComponent<T>};
        type.construct = [](void* place) { new (place) T{}; };
        if constexpr (!std::is_trivially_copyable_v<T>) {
            type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
            type.destroy = [](void* value) { std::destroy_at(static_cast<T*>(value)); };
            type.relocate = [](void* place, void* from) {
                new (place) T(std::move(*static_cast<T*>(from)));
                std::destroy_at(static_cast<T*>(from));
            };
        }
        if constexpr (RefersToEntities<T>) {
            type.remapEntities = [](void* value, EntityMap map) { static_cast<T*>(value)->RemapEntities(map); };
        }
        return type;
    }
};

template <class T>
int ComponentId() {
    return ComponentType::Of<std::remove_const_t<T>>().id;
}

template <class... Ts>
const ComponentMask& MaskOf() {
    static const ComponentMask mask = [] {
        ComponentMask bits;
        (bits.set(ComponentId<Ts>()), ...);
        return bits;
    }();
    return mask;
}

}  // namespace Ember
