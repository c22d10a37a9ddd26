/*
 * Turns a per-frame call into start, update and stop callbacks, with `running` remembering whether
 * a start still awaits its stop.
 */
#include "engine/ecs/System.h"

#include "engine/base/Log.h"

namespace Ember {

void System::Update() {
    Log::Guard(typeid(*this), [&] {
        const auto exists = [&](int componentId) { return static_cast<bool>(world.FindSingleton(componentId)); };
        if (!enabled || !std::ranges::all_of(requiredSingletons, exists)) return Stop();
        if (!std::exchange(running, true)) OnStartRunning();
        OnUpdate();
    });
}

void System::Stop() {
    if (std::exchange(running, false)) OnStopRunning();
}

void System::Shutdown() {
    Log::Guard(typeid(*this), [&] {
        Stop();
        OnDestroy();
    });
}

void SystemGroup::OnUpdate() {
    for (System* member : members) member->Update();
}

void SystemGroup::Stop() {
    for (System* member : members) member->Stop();
    // The qualified name picks the base version, which stops the group itself; a plain `Stop()`
    // would re-enter this override without end.
    System::Stop();
}

}  // namespace Ember
