#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Ember {

/// Owns the scene trees and gives their components the frame. For the frame loop; the game uses `Scenes`.
class SceneRuntime {
public:
    static SceneRuntime& Instance();

    /// The hidden parents of the active scene's objects and of those that outlive it.
    SceneObject& ActiveRoot() { return *activeRoot; }
    SceneObject& PersistentRoot() { return *persistentRoot; }
    /// The hidden, inactive parent of a scene that is still loading, or of objects that serve only as patterns.
    SceneObject& CreateDormantRoot(std::string name);
    /// Destroys the active scene and wakes the one below `root`.
    void Activate(SceneObject& root);

    /// `Start` of the newly running, then `Update`, then the coroutines. Components go in the order they began to run.
    void Update();
    void LateUpdate();
    /// Carries out this frame's `Destroy` calls and frees what was destroyed.
    void EndFrame();
    void NotifyPause(bool paused);
    /// Destroys every object.
    void Reset();

private:
    friend class Component;
    friend class SceneObject;

    struct Coroutine {
        Handle<Component> owner;
        Routine routine;
        bool ended = false;
    };

    SceneRuntime();
    void CreateRoots();
    void StartPending();
    static void Step(Coroutine& coroutine);

    SceneObject* activeRoot = nullptr;
    SceneObject* persistentRoot = nullptr;
    std::vector<Handle<SceneObject>> dormantRoots;
    std::vector<Handle<Component>> ticking;
    std::list<Coroutine> coroutines;
    std::vector<Handle<SceneObject>> doomed;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
};

}  // namespace Ember
