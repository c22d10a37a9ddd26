/*
 * Passes requests for entity templates to the world's DOTSPrefabManager. The overload that takes a
 * World acts at once, while those that take a CommandWriter only record an entity with the
 * address, which DOTSPrefabRequestCommandManager later turns into the same manager calls.
 */
#include "ecs_support/DOTSPrefabAccess.h"

#include "ecs_support/DOTSPrefabManager.h"

namespace Ember::Velkor::AddressableExtension::DOTSPrefabAccess {

void LoadDOTSPrefab(World& world, const FixedString64& address) {
    world.GetSystem<DOTSPrefabManager>().LoadAndConvert(address);
}

void LoadDOTSPrefab(CommandWriter commands, const FixedString64& address) {
    commands.Create(PrefabLoadCommandData{address});
}

void UnloadDOTSPrefab(CommandWriter commands, const FixedString64& address) {
    commands.Create(PrefabUnloadCommandData{address});
}

const PrefabMapping& GetDOTSPrefabMapping(World& world) {
    return world.GetSystem<DOTSPrefabManager>().CurrentPrefabMapping();
}

}  // namespace Ember::Velkor::AddressableExtension::DOTSPrefabAccess
