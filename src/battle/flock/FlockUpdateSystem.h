#pragma once

#include <vector>

#include "battle/flock/FlockComponents.h"
#include "engine/ecs/System.h"

namespace Ember::Pelagon::Shoalgrid {

/// Copies the box and the matrices of a space that has announced a change into its agents.
class FlockUpdateSystem final : public System {
public:
    using System::System;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CopyToAgents(Shoalgrid& space);

    Query<const FlockData, FlockMatrixData, BoundaryData*> members = Select();
    std::vector<Handle<Shoalgrid>> changed;
};

}  // namespace Ember::Pelagon::Shoalgrid
