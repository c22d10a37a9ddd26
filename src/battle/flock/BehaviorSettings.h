#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/flock/Behaviors.h"
#include "engine/base/Signal.h"
#include "engine/ecs/System.h"

namespace Ember {
class DataNode;
}

namespace Ember::Pelagon::Shoalgrid {

/// How one kind of agent steers. All the copies of a template share these.
///
///     { "maxSpeed": 2, "maxForce": 10,
///       "seek": { "weight": 4, "effectiveRadius": 100, "filterTags": ["Player"], "globalTagSearch": true },
///       "separation": { "weight": 7, "effectiveRadius": 0.85, "filterTags": ["Enemy"], "isActive": true } }
struct BehaviorSettings {
    /// Raise this after changing settings that are in use.
    static inline Signal<const BehaviorSettings&> OnChanged;

    float maxSpeed = 0;
    float maxForce = 0;
    std::optional<SeekData> seek;
    std::optional<SeparationData> separation;
    ContainmentData containmentBehavior;

    /// Gives a steering agent these limits and exactly these behaviours. A structural change.
    void ApplyTo(EntityManager& entities, Entity agent) const;
};

void ReadValue(const DataNode& node, BehaviorSettings& settings);

struct BehaviorSettingsData {
    std::shared_ptr<BehaviorSettings> Settings;
};

/// Brings the agents up to date with settings that have changed.
class BehaviorSettingsUpdateSystem final : public System {
public:
    using System::System;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Query<const BehaviorSettingsData> agents = Select().With<SteeringData>();
    std::vector<const BehaviorSettings*> changed;  ///< Only compared, so it does not matter if one is gone.
};

}  // namespace Ember::Pelagon::Shoalgrid
