#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/jobs/Jobs.h"

namespace Ember {

/// Which entities a query matches, beyond having the components that it hands out.
class QueryFilter {
public:
    QueryFilter(EntityManager& entities) : entities(&entities) {}

    template <class... Ts>
    QueryFilter With() const {
        return Extended(&QueryFilter::all, MaskOf<Ts...>());
    }
    template <class... Ts>
    QueryFilter WithAny() const {
        return Extended(&QueryFilter::any, MaskOf<Ts...>());
    }
    template <class... Ts>
    QueryFilter Without() const {
        return Extended(&QueryFilter::none, MaskOf<Ts...>());
    }
    /// `Prefab` and `Disabled` entities are passed over unless the tag is named here or in `With`.
    template <class... Ts>
    QueryFilter Including() const {
        return Extended(&QueryFilter::tolerated, MaskOf<Ts...>());
    }
    /// Loops visit only archetypes in which someone else may have written one of these since this query's last loop.
    template <class... Ts>
    QueryFilter Changed() const {
        QueryFilter filter = With<Ts...>();
        (filter.watched.push_back(ComponentId<Ts>()), ...);
        return filter;
    }

private:
    friend class EntityQuery;

    QueryFilter Extended(ComponentMask QueryFilter::*set, const ComponentMask& more) const {
        QueryFilter filter = *this;
        filter.*set |= more;
        return filter;
    }

    EntityManager* entities;
    ComponentMask all, any, none, tolerated;
    std::vector<int> watched;
};

/// A standing selection of entities, for the main thread. Their order depends only on the world's history: archetypes
/// by age, and within one by arrival, except that the last takes the place of one that leaves.
class EntityQuery {
public:
    EntityQuery(QueryFilter filter, const ComponentMask& required = {});

    int Count();
    bool IsEmpty() { return Count() == 0; }
    /// The null entity when nothing matches.
    Entity First();
    /// A snapshot that structural changes leave alone. It lasts until this query takes the next.
    std::span<const Entity> Entities();
    void DestroyAll();

protected:
    /// An archetype's share of a loop.
    struct Batch {
        Archetype* archetype;
        int firstIndex;
    };

    /// One loop: applies the change filter, marks what is written and holds off structural changes.
    class Pass {
    public:
        Pass(EntityQuery& query, std::initializer_list<int> written);
        ~Pass();
        Pass(const Pass&) = delete;

        std::span<const Batch> batches;
        int count = 0;

    private:
        EntityManager& entities;
    };

    EntityManager& Manager() const { return *filter.entities; }

private:
    std::span<Archetype* const> Matches();
    bool HasChanged(Archetype& archetype) const;

    QueryFilter filter;
    std::vector<Archetype*> matches;
    size_t archetypesSeen = 0;
    uint64_t lastPassVersion = 0;
    std::vector<Batch> batches;
    std::vector<Entity> snapshot;
};

/// A query that hands out components: `T` as `T&`, `const T` as `const T&`, and `T*` or `const T*` as a pointer that is
/// null for entities without one. Tags belong in the filter. A loop's body takes the components in order, optionally
/// after the `Entity`, or after the `Entity` and its `int` index in the loop.
///
///     Query<Translation, const Velocity> movers = Select().Without<Frozen>();
///     movers.ForEach([&](Translation& position, const Velocity& velocity) { position.value += velocity.value * dt; });
template <class... Ts>
class Query : public EntityQuery {
public:
    /// Right for a body of some tens of nanoseconds; give heavier ones a smaller grain.
    static constexpr int defaultGrain = 4096;

    Query(QueryFilter filter) : EntityQuery(std::move(filter), (ComponentMask() | ... | RequiredBy<Ts>())) {}

    template <class Body>
    void ForEach(Body&& body) {
        const Pass pass(*this, {WrittenBy<Ts>()...});
        for (const Batch& batch : pass.batches) Visit(body, batch, 0, batch.archetype->Size());
    }

    /// As a job. The body may write its own entity's components, and records all else under its index as sort key.
    template <class Body>
    void ParallelForEach(Body&& body, int grain = defaultGrain) {
        const Pass pass(*this, {WrittenBy<Ts>()...});
        Jobs::ParallelFor(pass.count, grain, [&](int begin, int end) {
            for (const Batch& batch : pass.batches) {
                Visit(body, batch, std::max(begin - batch.firstIndex, 0),
                      std::min(end - batch.firstIndex, batch.archetype->Size()));
            }
        });
    }

    /// Allows structural changes, each of which invalidates the references that the body was given. It visits the
    /// entities that matched at the start and still have their components, without regard to a change filter.
    template <class Body>
    void ForEachStructural(Body&& body) {
        int index = 0;
        for (const Entity entity : Entities()) {
            if (!Manager().Exists(entity) || !((isOptional<Ts> || Fetch<Ts>(entity)) && ...)) continue;
            Call(body, entity, index++, Element<Ts>(Fetch<Ts>(entity), 0)...);
        }
    }

private:
    template <class T>
    static constexpr bool isOptional = std::is_pointer_v<T>;
    template <class T>
    using Stored = std::remove_pointer_t<T>;
    static_assert((!std::is_empty_v<Stored<Ts>> && ...), "a tag has no value: name it in With");

    template <class T>
    static ComponentMask RequiredBy() {
        return isOptional<T> ? ComponentMask() : MaskOf<Stored<T>>();
    }
    template <class T>
    static int WrittenBy() {
        return std::is_const_v<Stored<T>> ? -1 : ComponentId<Stored<T>>();
    }
    template <class T>
    static Stored<T>* ColumnOf(Archetype& archetype) {
        const Archetype::Column* column = archetype.Find(ComponentId<Stored<T>>());
        return column ? reinterpret_cast<Stored<T>*>(column->data.get()) : nullptr;
    }
    template <class T>
    Stored<T>* Fetch(Entity entity) const {
        if constexpr (std::is_const_v<Stored<T>>) {
            return Manager().template TryRead<std::remove_const_t<Stored<T>>>(entity);
        } else {
            return Manager().template TryGet<Stored<T>>(entity);
        }
    }
    template <class T>
    static decltype(auto) Element(Stored<T>* column, int row) {
        if constexpr (isOptional<T>) {
            return column ? column + row : nullptr;
        } else {
            return column[row];
        }
    }

    template <class Body, class... Components>
    static void Call(Body& body, Entity entity, int index, Components&&... components) {
        if constexpr (std::is_invocable_v<Body&, Entity, int, Components...>) {
            body(entity, index, components...);
        } else if constexpr (std::is_invocable_v<Body&, Entity, Components...>) {
            body(entity, components...);
        } else {
            body(components...);
        }
    }

    // A function of its own, so that the loop has the registers to itself.
    template <class Body>
    [[gnu::noinline]] static void Visit(Body& body, const Batch& batch, int beginRow, int endRow) {
        const Entity* entities = batch.archetype->Entities().data();
        const int firstIndex = batch.firstIndex;
        [&](Stored<Ts>*... columns) {
            for (int row = beginRow; row < endRow; ++row)
                Call(body, entities[row], firstIndex + row, Element<Ts>(columns, row)...);
        }(ColumnOf<Ts>(*batch.archetype)...);
    }
};

}  // namespace Ember
