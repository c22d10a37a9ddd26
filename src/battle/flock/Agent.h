#pragma once

#include <string>

#include "battle/flock/AgentComponents.h"
#include "engine/scene/Component.h"

namespace Ember::Pelagon::Shoalgrid {

/// What the scene components that put an agent into the flock have in common.
///
///     { "tag": "Enemy", "radius": 1.2, "fill": true }
class Agent : public Component {
public:
    std::string tag = "Untagged";
    float radius = 0.5f;
    /// See `AgentData::Fill`. For large figures.
    bool fill = false;

    /// At rest where its object stands.
    AgentData ConvertToAgentData(Entity entity) const;

    void Load(const DataNode& settings) override;
};

}  // namespace Ember::Pelagon::Shoalgrid
