/*
 * Gathers the spaces that signal a change and, at the next update, writes their box and matrices
 * into their member agents.
 */
#include "battle/flock/FlockUpdateSystem.h"

#include "battle/flock/Shoalgrid.h"

namespace Ember::Pelagon::Shoalgrid {

void FlockUpdateSystem::OnCreate() {
    Shoalgrid::OnValuesModified.Connect(*this, [this](Shoalgrid& space) {
        // A space that signals repeatedly between updates is copied once.
        if (std::ranges::count(changed, Handle(space)) == 0) changed.emplace_back(space);
    });
}

void FlockUpdateSystem::OnUpdate() {
    for (const Handle<Shoalgrid> space : changed) {
        // The space may have gone since it signalled, so its handle is tested first.
        if (space) CopyToAgents(*space);
    }
    changed.clear();
}

void FlockUpdateSystem::CopyToAgents(Shoalgrid& space) {
    const BoundaryData box = space.Boundary();
    const FlockMatrixData matrices = space.Matrices();
    members.ParallelForEach([&](const FlockData& membership, FlockMatrixData& ownMatrices, BoundaryData* ownBox) {
        if (membership.Flock.Id() != space.Id()) return;
        ownMatrices = matrices;
        if (ownBox) *ownBox = box;
    });
}

}  // namespace Ember::Pelagon::Shoalgrid
