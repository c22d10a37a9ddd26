#pragma once

#include "engine/base/FixedString.h"
#include "engine/ecs/Conversion.h"

namespace Ember::Velkor::DOTSCore {

struct SubSceneReadyProbeComponent {
    FixedString32 name;
};
struct SubSceneReadyProbeCheck {
    FixedString32 name;
    bool physicsCheck = false;
};
struct SubSceneReadyStatus {
    bool isReady = false;
};

/// Placed inside a `SubScene` to give it a name that can be waited for.
class SubSceneReadyProbe final : public Component, public IConvertToEntity {
public:
    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;

    std::string probeName;  ///< At most 29 bytes.
};

/// On a hybrid root: tells whether a probe of that name is in the world.
class SubSceneReadyProbeChecker final : public Component, public IConvertToEntity {
public:
    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;

    std::string probeName;
    bool requireRaycast = false;
    float downDistance = 0;
    bool IsReady = false;
};

/// Matches the checks against the loaded probes, after the subscenes have been streamed.
class SubSceneReadyProbeSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const SubSceneReadyProbeComponent> probes = Select();
    Query<SubSceneReadyStatus, const SubSceneReadyProbeCheck> checks = Select();
};

/// Hands the result to the checkers.
class SubSceneReadyProbeHybridSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override;

    Query<const Companion<SubSceneReadyProbeChecker>, const SubSceneReadyStatus> checkers = Select();
};

}  // namespace Ember::Velkor::DOTSCore
