/*
 * Clears a run's tagged entities, then the weapons' entities, then the gameplay system's caches,
 * and does nothing without a default world.
 */
#include "battle/run/CleanUp.h"

#include "battle/run/GameplaySystem.h"
#include "weapons/DOTSWeaponSystemAccess.h"

namespace Ember {

void GameExtension::CleanUpGames() {
    World* world = World::Default();
    if (!world) return;
    // Queries pass over disabled entities unless told otherwise, so they are included explicitly.
    EntityQuery(QueryFilter(*world).With<GameCleanTag>().Including<Disabled>()).DestroyAll();
    Velkor::DOTSWeaponSystem::DOTSWeaponSystemAccess::CleanUpWeaponSystemEntities(*world);
    if (auto* gameplay = world->FindSystem<GameplaySystem>()) gameplay->ClearGameCaches();
}

}  // namespace Ember
