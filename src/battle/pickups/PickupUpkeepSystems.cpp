/*
 * Keeps pick-up state current around the pulling: view tags, running waits and the announcement of
 * collected items.
 */
#include "battle/pickups/PickupUpkeepSystems.h"

namespace Ember {
namespace {

// May end slightly below 0, as 0.01 less a frame of 0.02 gives -0.01, so readers must test for
// above 0 and not for equality.
void RunDown(float& seconds) {
    if (seconds > 0) seconds -= Time().deltaTime;
}

}  // namespace

void ExpOrbVisibilitySystem::OnUpdate() {
    // Tag changes are deferred, so no orb switches between the two queries while they are being
    // walked.
    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    untagged.ForEach([&](Entity orb, const Visibility& visibility) {
        if (visibility.isVisible) commands.Add<ExpOrbInsideVisibleRangeTag>(orb);
    });
    tagged.ForEach([&](Entity orb, const Visibility& visibility) {
        if (!visibility.isVisible) commands.Remove<ExpOrbInsideVisibleRangeTag>(orb);
    });
}

void TimeWaitSystem::OnUpdate() {
    waits.ForEach([](TimeWaitComponent& wait) { RunDown(wait.waitTime); });
    absorbers.ForEach([](AfricaAbsourbPayComponent& absorb) { RunDown(absorb.stillTime); });
}

void DropOrbDestructionSystem::OnUpdate() {
    if (collected.IsEmpty()) return;
    // Played back in the next frame, before this system runs again.
    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    // Takes the report by value because subscribers may change entities during the loop.
    collected.ForEachStructural([&](Entity report, DropCollectedCommand drop) {
        commands.Destroy(report);
        onDropCollected(drop.dropId, drop.realPosition);
    });
}

}  // namespace Ember
