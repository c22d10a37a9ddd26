#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

namespace Ember {

class DataNode;
class SceneObject;

/// A piece of behaviour or data owned by a scene object. Main thread only.
///
/// Its life: `Awake` once, when its object first becomes active; `OnEnable` and `OnDisable` as it starts and stops
/// running; `Start` once, before its first `Update`; `OnDestroy` if it ever woke. An exception that leaves one of
/// these is logged and the frame goes on.
class Component : public Object {
public:
    /// Not yet set while the constructor runs.
    SceneObject& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Shows or hides the whole object that this component is on.
    void SetActive(bool active);

    /// Runs the routine up to its first wait at once, then after every frame's `Update`.
    /// It ends early when the object is deactivated or destroyed, and does not start on an inactive one.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Takes this component's settings from an object template, before `Awake`.
    virtual void Load(const DataNode& /*settings*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { updates = false; }
    /// After the entity world's simulation.
    virtual void LateUpdate() { lateUpdates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application went to the background or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneObject;
    friend class SceneRuntime;

    /// Calls whatever life-cycle callbacks the current activity and enabled flag call for.
    void Reconcile();
    void Retire();

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool listed = false;
    // Cleared by the default callbacks, so that most components cost nothing per frame. Overrides do not call those.
    bool updates = true;
    bool lateUpdates = true;
};

}  // namespace Ember
