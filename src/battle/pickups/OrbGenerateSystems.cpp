/*
 * Turns the create commands for coins, items and experience orbs into copies of their templates.
 * Both systems follow the same path: discard commands if the run is over, wait for the hero, make
 * sure the templates have been requested, cull old orbs, then record a `Fulfil` for each command
 * that has its template. Nothing is created or culled on the spot, since the buffer plays back at
 * the start of the next frame. A command without a template is left alone and tried again in the
 * next update.
 */
#include "battle/pickups/OrbGenerateSystems.h"

#include "battle/hero/HeroComponents.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/RunComponents.h"
#include "core/data/GameDataSystem.h"
#include "ecs_support/DOTSPrefabAccess.h"
#include "engine/base/Log.h"
#include "engine/ecs/Transforms.h"

namespace Ember {
namespace {

using namespace Velkor::AddressableExtension::DOTSPrefabAccess;

constexpr int capWithoutManager = 50;
/// Lets a coin or an item be seen before it is taken.
constexpr TimeWaitComponent freshDropWait{0.5f};

bool RunIsOver(EntityManager& entities) {
    return !entities.HasSingleton<GameplayComponentData>();
}

/// Destroys as many expendable orbs as it takes for `incoming` more to fit under the cap.
template <class Orb, class Predicate>
void MakeRoom(CommandWriter commands, int incoming, Query<const Orb>& outOfView, Query<const Orb>& inView,
              Predicate isExpendable) {
    const int cap = GameplayManager::instance ? GameplayManager::instance->maxOrbOnScreen : capWithoutManager;
    // The incoming orbs count as if they were already there: with a cap of 50, 40 out of view, 8
    // in view and 5 incoming, the surplus is 3.
    const int surplus = outOfView.Count() + inView.Count() + incoming - cap;
    if (surplus <= 0) return;

    int destroyed = 0;
    const auto cull = [&](Entity entity, const Orb& orb) {
        // `destroyed` is shared by both passes, so together they never remove more than the
        // surplus. The queries' own counts do not fall meanwhile, as the destruction is merely
        // recorded.
        if (destroyed == surplus || !isExpendable(orb)) return;
        commands.Destroy(entity);
        ++destroyed;
    };
    outOfView.ForEach(cull);
    if (outOfView.Count() < surplus) inView.ForEach(cull);
}

/// Replaces the command by a copy of the template, unless the run ends before the playback.
template <class... Components>
void Fulfil(CommandWriter commands, Entity command, Entity prefab, Vec2 position, Components... components) {
    // Everything is captured by value because this runs at playback, when the caller's loop
    // variables are gone.
    commands.Run(command, [=](EntityManager& entities, Entity) {
        // The command goes before the test, so it is used up even if the run has ended. A pick-up
        // made after the clean-up would be left over in the next run.
        entities.Destroy(command);
        if (RunIsOver(entities)) return;
        const Entity pickup = entities.Instantiate(prefab);
        entities.Set(pickup, Translation{Vec3(position, 0)});
        (entities.Add(pickup, components), ...);
    });
}

}  // namespace

void DropOrbGenerateSystem::CheckAndLoadOrbPrefab() {
    // An empty optional means that the design data was not there yet. `OnCreate` tries first and
    // `OnUpdate` repeats the call until it succeeds once.
    if (dropOrbPrefabKeys) return;
    const Game::GameDataCollection* collection = world.GetSystem<Game::GameDataSystem>().GetCollection();
    if (!collection) return;
    // Filled before the loop, so that a table without drops counts as loaded too.
    dropOrbPrefabKeys.emplace();
    for (const auto& [dropId, address] : collection->dropGenerateDatas) {
        const FixedString64 key(address);
        dropOrbPrefabKeys->emplace(dropId, key);
        LoadDOTSPrefab(world, key);
    }
}

void DropOrbGenerateSystem::OnUpdate() {
    // Comes before the test for the hero, so that commands left from an ended run are dropped even
    // when no hero exists.
    if (RunIsOver(world)) {
        coinCommands.DestroyAll();
        itemCommands.DestroyAll();
    }
    if (!world.HasSingleton<PlayerComponent>()) return;
    CheckAndLoadOrbPrefab();
    if (!dropOrbPrefabKeys) return;
    const auto& keys = *dropOrbPrefabKeys;

    const CommandWriter commands = world.beginInitialization.CreateCommandBuffer();
    MakeRoom(commands, coinCommands.Count(), coinsOutOfView, coinsInView,
             [](const CoinOrbComponent& coin) { return coin.coinCount <= 1; });
    coinCommands.ForEach([&](Entity command, const CoinOrbCreateCommand& coin) {
        const Entity prefab = PrefabOf(keys, coin.dropId);
        if (prefab) Fulfil(commands, command, prefab, coin.position, CoinOrbComponent{coin.coinCount}, freshDropWait);
    });
    // The command is copied and the loop is the structural kind because the signal's subscribers
    // may create or destroy entities while it runs.
    itemCommands.ForEachStructural([&](Entity command, DropOrbCreateCommand item) {
        // Sent before the template is looked up, so an item that has to wait for it is announced
        // again in each update. Subscribers must cope with repeats.
        onDropCreated(item.dropId, item.realPosition);
        const Entity prefab = PrefabOf(keys, item.dropId);
        if (prefab) Fulfil(commands, command, prefab, item.position, DropOrbComponent{item.dropId}, freshDropWait);
    });
}

// Fails in two ways: the id has no key in the design data, or the key's template is not in the
// mapping, as happens while it is still loading.
Entity DropOrbGenerateSystem::PrefabOf(const std::map<int, FixedString64>& keys, int dropId) const {
    const auto key = keys.find(dropId);
    if (key == keys.end()) {
        Log::Error("dropKeys donesn't Contains dropId({})", dropId);
        return {};
    }
    const Entity prefab = GetDOTSPrefabMapping(world).Find(key->second);
    if (!prefab) Log::Error("prefabMap doesn't ContainsKey({})", key->second.View());
    return prefab;
}

void ExpOrbGenerateSystem::CheckAndLoadOrbPrefab() {
    // The manager sets `instance` in its `Start`, which may come after this system's creation, so
    // `OnUpdate` calls this again until a name is found.
    if (expOrbPrefabKey || !GameplayManager::instance || GameplayManager::instance->expOrb.empty()) return;
    expOrbPrefabKey.emplace(GameplayManager::instance->expOrb);
    LoadDOTSPrefab(world, *expOrbPrefabKey);
}

void ExpOrbGenerateSystem::OnUpdate() {
    // No return is needed here: with the commands gone, the rest of the update has nothing to
    // create.
    if (RunIsOver(world)) orbCommands.DestroyAll();
    if (!world.HasSingleton<PlayerComponent>()) return;
    CheckAndLoadOrbPrefab();
    const Entity prefab = expOrbPrefabKey ? GetDOTSPrefabMapping(world).Find(*expOrbPrefabKey) : Entity{};
    if (!prefab) return;

    const CommandWriter commands = world.beginInitialization.CreateCommandBuffer();
    MakeRoom(commands, orbCommands.Count(), orbsOutOfView, orbsInView,
             [](const ExpOrbComponent& orb) { return !orb.autoCollecting; });
    orbCommands.ForEach([&](Entity command, const ExpOrbCreateCommand& orb) {
        // Gets no wait, so the orb can be pulled as soon as it exists.
        Fulfil(commands, command, prefab, orb.position, ExpOrbComponent{orb.exp});
    });
}

}  // namespace Ember
