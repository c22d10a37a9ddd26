#pragma once

#include <vector>

#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "engine/platform/Clock.h"

namespace Ember {

/// One step of the frame. Systems run one after another on the main thread, in the order they were installed.
/// A subclass says `using System::System;` and keeps its queries as members; see `TransformSystem`.
class System : public Object {
public:
    explicit System(World& world) : world(world) {}

    /// Runs `OnUpdate` if it is enabled and its required singletons exist. An exception is logged and goes no further.
    void Update();

    bool enabled = true;

protected:
    /// Every system of the world exists by now, though those later in the frame have not had this call.
    virtual void OnCreate() {}
    /// Before the first update, and the first after each pause.
    virtual void OnStartRunning() {}
    virtual void OnUpdate() = 0;
    virtual void OnStopRunning() {}
    virtual void OnDestroy() {}

    /// The system rests while any of these is missing.
    template <class... Ts>
    void RequireSingletonForUpdate() {
        (requiredSingletons.push_back(ComponentId<Ts>()), ...);
    }

    /// Begins a query over this world.
    QueryFilter Select() const { return world; }

    World& world;

private:
    friend class World;
    friend class SystemGroup;

    virtual void Stop();
    void Shutdown();

    std::vector<int> requiredSingletons;
    bool running = false;
};

/// Updates its members in order; disabling it stops them all.
class SystemGroup : public System {
public:
    using System::System;

    void Append(System& member) { members.push_back(&member); }

protected:
    void OnUpdate() override;

private:
    void Stop() override;

    std::vector<System*> members;
};

/// The frame loop runs these three: before the scene objects' `Update`, after it, and after their `LateUpdate`.
struct InitializationSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};
struct SimulationSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};
struct PresentationSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};

/// The last of the simulation before its commands are played back.
struct LateSimulationSystemGroup : SystemGroup {
    using SystemGroup::SystemGroup;
};

/// Plays back one of the world's command queues.
template <CommandQueue World::*queue>
class CommandBufferSystem final : public System {
public:
    using System::System;

private:
    void OnUpdate() override { (world.*queue).Playback(world); }
};

using BeginInitializationCommands = CommandBufferSystem<&World::beginInitialization>;
using EndInitializationCommands = CommandBufferSystem<&World::endInitialization>;
using BeginSimulationCommands = CommandBufferSystem<&World::beginSimulation>;
using EndSimulationCommands = CommandBufferSystem<&World::endSimulation>;
using BeginPresentationCommands = CommandBufferSystem<&World::beginPresentation>;

}  // namespace Ember
