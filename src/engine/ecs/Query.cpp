/*
 * Keeps the archetypes that match a filter and turns them into batches for a loop. Only a `Pass`
 * applies the change filter, so `Count`, `First` and `Entities` disregard it. A pass compares
 * versions, marks the columns that it will write, and holds off structural changes until its
 * destructor.
 */
#include "engine/ecs/Query.h"

namespace Ember {

EntityQuery::EntityQuery(QueryFilter selection, const ComponentMask& required) : filter(std::move(selection)) {
    filter.all |= required;
    // `With<Disabled>()`, for one, leaves just `Prefab` to be ruled out here.
    filter.none |= MaskOf<Prefab, Disabled>() & ~(filter.all | filter.any | filter.tolerated);
}

std::span<Archetype* const> EntityQuery::Matches() {
    const auto& archetypes = Manager().archetypes;
    // Archetypes are only appended and keep their mask, so each is tested once.
    for (; archetypesSeen < archetypes.size(); ++archetypesSeen) {
        const ComponentMask& mask = archetypes[archetypesSeen]->Mask();
        if ((mask & filter.all) == filter.all && (mask & filter.none).none() &&
            (filter.any.none() || (mask & filter.any).any())) {
            matches.push_back(archetypes[archetypesSeen].get());
        }
    }
    return matches;
}

int EntityQuery::Count() {
    int count = 0;
    for (const Archetype* archetype : Matches()) count += archetype->Size();
    return count;
}

Entity EntityQuery::First() {
    for (const Archetype* archetype : Matches()) {
        if (archetype->Size() > 0) return archetype->Entities().front();
    }
    return {};
}

std::span<const Entity> EntityQuery::Entities() {
    snapshot.clear();
    for (const Archetype* archetype : Matches()) {
        snapshot.insert(snapshot.end(), archetype->Entities().begin(), archetype->Entities().end());
    }
    return snapshot;
}

void EntityQuery::DestroyAll() {
    for (const Entity entity : Entities()) Manager().Destroy(entity);
}

bool EntityQuery::HasChanged(Archetype& archetype) const {
    return filter.watched.empty() || std::ranges::any_of(filter.watched, [&](int componentId) {
               const Archetype::Column* column = archetype.Find(componentId);
               return column && column->writtenAt > lastPassVersion;
           });
}

EntityQuery::Pass::Pass(EntityQuery& query, std::initializer_list<int> written) : entities(query.Manager()) {
    query.batches.clear();
    for (Archetype* archetype : query.Matches()) {
        if (archetype->Size() == 0 || !query.HasChanged(*archetype)) continue;
        // Sizes of 3 and 2 give first indices 0 and 3 and a `count` of 5.
        query.batches.push_back({archetype, count});
        count += archetype->Size();
        for (const int componentId : written) {
            Archetype::Column* column = componentId >= 0 ? archetype->Find(componentId) : nullptr;
            if (column) column->writtenAt = entities.version;
        }
    }
    batches = query.batches;
    // This loop's own marks equal this version and so fail the `>` test next time; the destructor
    // raises the version so that later writes pass it.
    query.lastPassVersion = entities.version;
    // Comes last, so that a throw above leaves the counter balanced: the destructor does not run
    // for an unfinished object.
    ++entities.runningQueries;
}

EntityQuery::Pass::~Pass() {
    --entities.runningQueries;
    ++entities.version;
}

}  // namespace Ember
