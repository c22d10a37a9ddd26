/*
 * Drives the components of the scene trees through each frame and disposes of what dies along the
 * way. Update and LateUpdate walk one shared list of handles, `ticking`, first starting what is
 * new and passing over entries that have died or stopped running. Callbacks may destroy or enable
 * components at any point, so the walks fetch each pointer afresh and leave removal to EndFrame.
 * Activate swaps the active root for a dormant one, and Reset takes down every tree and begins
 * again with fresh roots.
 */
#include "engine/scene/SceneRuntime.h"

#include "engine/base/Log.h"

namespace Ember {

SceneRuntime& SceneRuntime::Instance() {
    // Never destroyed: components are torn down by Reset, while the services they use still exist.
    static auto* instance = new SceneRuntime;
    return *instance;
}

SceneRuntime::SceneRuntime() {
    CreateRoots();
}

void SceneRuntime::CreateRoots() {
    activeRoot = new SceneObject("", true);
    persistentRoot = new SceneObject("Persistent", true);
    activeRoot->RefreshActivity();
    persistentRoot->RefreshActivity();
}

SceneObject& SceneRuntime::CreateDormantRoot(std::string name) {
    // Handles of dormant roots that have since been destroyed read as null; dropping them here
    // keeps the list from growing with every load.
    std::erase_if(dormantRoots, [](const auto& root) { return !root; });
    return *dormantRoots.emplace_back(new SceneObject(std::move(name), false));
}

void SceneRuntime::Activate(SceneObject& root) {
    std::erase(dormantRoots, Handle(root));
    // `activeRoot` already names the new root while the old tree is torn down, so a callback that
    // asks for it then gets the new, still inactive one. SetActive comes last so that nothing in
    // the new scene wakes before that teardown.
    std::exchange(activeRoot, &root)->DestroyImmediate();
    root.SetActive(true);
}

void SceneRuntime::StartPending() {
    // Index loops throughout: callbacks enable further components.
    for (size_t i = 0; i < ticking.size(); ++i) {
        Component* component = ticking[i].Get();
        // `started` is set before Start is called, so nothing that happens inside Start can bring
        // a second call. The exchange stands last in the test: a component that is not running is
        // skipped unmarked and can still start later.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Log::Guard(typeid(*component), [&] { component->Start(); });
    }
}

void SceneRuntime::Update() {
    StartPending();
    for (size_t i = 0; i < ticking.size(); ++i) {
        Component* component = ticking[i].Get();
        // A component enabled by an earlier Update in this loop may be reached here unstarted; it
        // waits for the next StartPending.
        if (!component || !component->running || !component->started || !component->updates) continue;
        Log::Guard(typeid(*component), [&] { component->Update(); });
    }
    // A list keeps its elements in place, so a step may add coroutines while another is being
    // referred to; those added at the back are reached in this same pass.
    for (Coroutine& coroutine : coroutines) Step(coroutine);
}

void SceneRuntime::LateUpdate() {
    StartPending();
    for (size_t i = 0; i < ticking.size(); ++i) {
        Component* component = ticking[i].Get();
        if (!component || !component->running || !component->started || !component->lateUpdates) continue;
        Log::Guard(typeid(*component), [&] { component->LateUpdate(); });
    }
}

void SceneRuntime::Step(Coroutine& coroutine) {
    const Component* owner = coroutine.owner.Get();
    if (coroutine.ended || !owner) return;
    // Starts as false so that a routine that throws under the guard counts as ended and is not
    // stepped again.
    bool waiting = false;
    Log::Guard(typeid(*owner), [&] { waiting = !coroutine.routine.Step(); });
    if (!waiting) coroutine.ended = true;
}

void SceneRuntime::EndFrame() {
    // Destroying one object may doom others, so the size is read again on each pass.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (SceneObject* object = doomed[i].Get()) object->DestroyImmediate();
    }
    doomed.clear();
    // Follows the destruction above, so that coroutines whose owner has just died go in the same
    // frame.
    coroutines.remove_if([](const Coroutine& coroutine) { return coroutine.ended || !coroutine.owner; });
    std::erase_if(ticking, [](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (!component) return true;
        // `listed` is kept in step with the list: it turns false exactly when a living component's
        // handle is dropped.
        component->listed = component->running && (component->updates || component->lateUpdates);
        return !component->listed;
    });
    // Memory is released last, so an object destroyed during a callback of its own component
    // outlives that callback.
    destroyed.clear();
}

void SceneRuntime::NotifyPause(bool paused) {
    // Handles are gathered before any callback runs, since a callback may change the trees being
    // walked. Dormant roots are not told.
    std::vector<Handle<Component>> listeners;
    for (const SceneObject* root : {persistentRoot, activeRoot}) {
        root->ForEachInChildren<Component>([&](Component& component) { listeners.emplace_back(component); });
    }
    for (const auto& handle : listeners) {
        Component* component = handle.Get();
        if (!component || !component->running) continue;
        Log::Guard(typeid(*component), [&] { component->OnApplicationPause(paused); });
    }
}

void SceneRuntime::Reset() {
    activeRoot->DestroyImmediate();
    persistentRoot->DestroyImmediate();
    for (const auto& root : std::exchange(dormantRoots, {})) {
        if (root) root->DestroyImmediate();
    }
    // Frees the old roots too, so both root pointers are stale until CreateRoots replaces them.
    EndFrame();
    CreateRoots();
}

}  // namespace Ember
