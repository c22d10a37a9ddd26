#pragma once

#include <any>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/ecs/Archetype.h"

namespace Ember {

/// The entities of a world and their components.
///
/// A *structural change* makes or destroys an entity, or adds or removes a component. It invalidates every reference to
/// a component, is for the main thread only, and is refused inside a query's loop: record it in a command buffer there.
/// Reading and writing components is allowed anywhere; a job must not write what another of its items reads or writes.
class EntityManager {
public:
    EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // Entities

    template <class... Ts>
    Entity Create(Ts... components) {
        return Create(CreateArchetype<Ts...>(), std::move(components)...);
    }
    /// The archetype's other components take their default values.
    template <class... Ts>
    Entity Create(Archetype* archetype, Ts... components) {
        const Entity entity = CreateIn(*archetype);
        (Set(entity, std::move(components)), ...);
        return entity;
    }
    /// The same set of components always gives the same archetype, which lasts as long as the world.
    template <class... Ts>
    Archetype* CreateArchetype() {
        return &ArchetypeFor(MaskOf<Ts...>());
    }

    /// Copies an entity with its linked group, less the `Prefab` mark and clean-up components.
    Entity Instantiate(Entity original);
    /// Destroys it with its linked group. An entity that is gone already is left at that.
    void Destroy(Entity entity);
    /// Removes or adds `Disabled`, over its linked group.
    void SetEnabled(Entity entity, bool enabled);

    /// True also while a destroyed entity lingers with its clean-up components.
    bool Exists(Entity entity) const { return Locate(entity) != nullptr; }
    /// Exists and has not been destroyed.
    bool IsAlive(Entity entity) const;
    int EntityCount() const { return static_cast<int>(slots.size() - 1 - vacant.size()); }

    // Components. Asking about a null or destroyed entity is fine: it has none.

    template <class T>
    bool Has(Entity entity) const {
        const Slot* slot = Locate(entity);
        return slot && slot->archetype->Mask()[ComponentId<T>()];
    }
    template <class T>
    const T* TryRead(Entity entity) const {
        static_assert(!std::is_empty_v<T>, "a tag has no value: use Has");
        const Slot* slot = Locate(entity);
        const Archetype::Column* column = slot ? slot->archetype->Find(ComponentId<T>()) : nullptr;
        return column ? reinterpret_cast<const T*>(column->data.get()) + slot->row : nullptr;
    }
    /// Counts as a write for change filters, as `Get` does.
    template <class T>
    T* TryGet(Entity entity) {
        static_assert(!std::is_empty_v<T>, "a tag has no value: use Has");
        return static_cast<T*>(OpenForWriting(entity, ComponentId<T>()));
    }
    /// These three require the component to be there.
    template <class T>
    const T& Read(Entity entity) const {
        return Present(TryRead<T>(entity));
    }
    template <class T>
    T& Get(Entity entity) {
        return Present(TryGet<T>(entity));
    }
    template <class T>
    void Set(Entity entity, T value) {
        if constexpr (!std::is_empty_v<T>) Get<T>(entity) = std::move(value);
    }

    /// Adds the component, or overwrites the one that is there.
    template <class T>
    void Add(Entity entity, T value = {}) {
        AddType(entity, ComponentId<T>());
        Set(entity, std::move(value));
    }
    /// Removes those of them that it has, in one move.
    template <class... Ts>
    void Remove(Entity entity) {
        RemoveTypes(entity, MaskOf<Ts...>());
    }

    /// The entity's buffer of `T`, added empty if it has none.
    template <class T>
    DynamicBuffer<T>& AddBuffer(Entity entity) {
        AddType(entity, ComponentId<DynamicBuffer<T>>());
        return Get<DynamicBuffer<T>>(entity);
    }
    /// Empty where there is none.
    template <class T>
    std::span<const T> ReadBuffer(Entity entity) const {
        const auto* buffer = TryRead<DynamicBuffer<T>>(entity);
        return buffer ? std::span<const T>(*buffer) : std::span<const T>();
    }

    /// Adds a `Shared<T>`. Equal values get the same index; indices count from 0 in order of first use.
    template <class T>
    void AddShared(Entity entity, const T& value) {
        std::deque<T>& values = SharedTable<T>();
        const auto index = static_cast<int>(std::ranges::find(values, value) - values.begin());
        if (index == std::ssize(values)) values.push_back(value);
        Add(entity, Shared<T>{index});
    }
    /// Every distinct value so far, by index. Fetch it on the main thread; jobs may then read it.
    template <class T>
    const std::deque<T>& SharedValues() {
        return SharedTable<T>();
    }

    /// Adds a `Companion` of the object's own run-time class.
    void AddCompanion(Entity entity, const Object& object);

    // Singletons: the one enabled entity that has a `T`. Main thread only; jobs capture the value.

    /// The null entity when there is none.
    template <class T>
    Entity SingletonEntity() {
        return FindSingleton(ComponentId<T>());
    }
    template <class T>
    bool HasSingleton() {
        return static_cast<bool>(SingletonEntity<T>());
    }
    template <class T>
    const T* TryReadSingleton() {
        return TryRead<T>(SingletonEntity<T>());
    }
    template <class T>
    T* TryGetSingleton() {
        return TryGet<T>(SingletonEntity<T>());
    }
    template <class T>
    const T& ReadSingleton() {
        return Read<T>(SingletonEntity<T>());
    }
    template <class T>
    T& GetSingleton() {
        return Get<T>(SingletonEntity<T>());
    }
    Entity FindSingleton(int componentId);

private:
    friend class EntityQuery;

    struct Slot {
        Archetype* archetype = nullptr;
        int row = 0;
        int32_t version = 0;
    };

    const Slot* Locate(Entity entity) const {
        if (static_cast<size_t>(entity.index) >= slots.size()) return nullptr;
        const Slot& slot = slots[entity.index];
        return slot.archetype && slot.version == entity.version ? &slot : nullptr;
    }

    void* OpenForWriting(Entity entity, int componentId) {
        const Slot* slot = Locate(entity);
        Archetype::Column* column = slot ? slot->archetype->Find(componentId) : nullptr;
        if (!column) return nullptr;
        column->MarkWritten(version);
        return column->At(slot->row);
    }

    [[noreturn]] static void FailAbsent(const std::type_info& component);
    template <class T>
    static T& Present(T* component) {
        if (!component) FailAbsent(typeid(T));
        return *component;
    }

    template <class T>
    std::deque<T>& SharedTable() {
        std::any& table = sharedTables[ComponentId<Shared<T>>()];
        return table.has_value() ? std::any_cast<std::deque<T>&>(table) : table.emplace<std::deque<T>>();
    }

    void RequireStructuralChangesAllowed() const;
    Archetype& ArchetypeFor(const ComponentMask& mask);
    Entity CreateIn(Archetype& archetype);
    Entity Copy(Entity original);
    void DestroyOne(Entity entity);
    void Erase(Entity entity);
    void Move(Entity entity, const ComponentMask& mask);
    void RepointRow(const Archetype& archetype, int row);
    void AddType(Entity entity, int componentId);
    void RemoveTypes(Entity entity, const ComponentMask& types);
    /// The entity's linked group, or just the entity, as a copy that structural changes leave alone.
    DynamicBuffer<Entity> GroupOf(Entity entity) const;

    std::vector<Slot> slots;
    std::vector<int32_t> vacant;
    std::vector<std::unique_ptr<Archetype>> archetypes;  ///< In order of creation, which is the order of queries.
    std::unordered_map<ComponentMask, Archetype*> archetypeByMask;
    std::array<std::vector<Archetype*>, maxComponentTypes> enabledArchetypesWith;
    ComponentMask cleanupTypes;
    std::unordered_map<int, std::any> sharedTables;
    uint64_t version = 1;
    int runningQueries = 0;
};

}  // namespace Ember
