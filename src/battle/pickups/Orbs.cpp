/*
 * Converts object templates and objects placed in a scene into pick-up entities. A drop looks up
 * its record by name, and the record's type decides whether it becomes a coin orb or an item. All
 * of them get the clean-up tag, so that they vanish with the run.
 */
#include "battle/pickups/Orbs.h"

#include <fmt/core.h>

#include "battle/pickups/PickupComponents.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"
#include "engine/assets/DataNode.h"

namespace Ember {
namespace {

/// Seconds before a drop that was placed in a scene can be taken.
constexpr float placedDropWait = 1.5f;

}  // namespace

const Game::DropData& DropNamed(const World& world, const std::string& name) {
    const Game::GameDataCollection* collection = world.GetSystem<Game::GameDataSystem>().GetCollection();
    Require(collection != nullptr, "the design data is loaded before a drop is converted");
    // Names are compared exactly, and the first match wins if two records share one. The result
    // refers to the collection's own record, not to a copy.
    const auto drop = std::ranges::find(collection->allDropData, name, &Game::DropData::name);
    if (drop == collection->allDropData.end()) throw DataError(fmt::format("there is no drop named \"{}\"", name));
    return **drop;
}

void ExpOrb::Convert(Entity entity, World& world, Conversion&) {
    world.Add<GameCleanTag>(entity);
    world.Add<OrbTag>(entity);
    world.Add<ExpOrbComponent>(entity);
}

void DropOrb::Load(const DataNode& settings) {
    dropData = settings["dropData"].As<std::string>();
}

void DropOrb::Convert(Entity entity, World& world, Conversion& conversion) {
    const Game::DropData& drop = DropNamed(world, dropData);
    world.Add<GameCleanTag>(entity);
    // Children become entities of their own, and the clean-up finds entities by tag, so an
    // untagged child would outlive its parent.
    for (const SceneObject* child : Owner().Children()) world.Add<GameCleanTag>(conversion.PrimaryEntity(*child));
    if (drop.dropType == Game::DropType::Coin) {
        // Brings the coin under the visibility tracking that culling relies on to tell orbs in
        // view from the rest. Items are not culled and go without.
        world.Add<OrbTag>(entity);
        world.Add(entity, CoinOrbComponent{drop.count});
    } else {
        world.Add(entity, DropOrbComponent{drop.internalID});
    }
    world.Add(entity, TimeWaitComponent{placedDropWait});
}

}  // namespace Ember
