/*
 * Ties the flock space to the running battle: one system enters enemy templates into it, the other
 * moves its box along with the hero's weapon root.
 */
#include "battle/enemies/BattleFlockSystems.h"

#include "battle/flock/Shoalgrid.h"
#include "battle/flock/SteeringAgent.h"
#include "battle/run/GameplayManager.h"

namespace Ember {
namespace {

using namespace Pelagon::Shoalgrid;

Shoalgrid* BattleSpace() {
    const GameplayManager* manager = GameplayManager::instance.Get();
    return manager && manager->shoalgrid ? manager->shoalgrid->Get<Shoalgrid>() : nullptr;
}

}  // namespace

void EnemyPrefabHandlingSystem::OnUpdate() {
    Shoalgrid* space = BattleSpace();
    if (!space) return;
    templates.ForEachStructural([&](Entity enemy, const FlockData* membership) {
        // A template that has outlived its battle still names that battle's space.
        if (!membership || !membership->Flock) JoinFlock(world, enemy, *space);
    });
}

void ShoalgridBoundarySyncSystem::OnUpdate() {
    Shoalgrid* space = BattleSpace();
    if (!space || !GameplayManager::instance->weaponRoot) return;
    // The offset is the box's lower corner, not its centre: a root at (10, 5) and a space of 40 by
    // 20 give (-10, -5).
    const Vec2 corner = GameplayManager::instance->weaponRoot->Position() - space->WorldDimensions() / 2.f;
    space->SetWorldOffset({corner, 0});
}

}  // namespace Ember
