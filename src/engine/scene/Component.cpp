/*
 * Moves components through their life. Changes of the enabled flag or of the object's activity
 * lead to `Reconcile`, which compares the wanted state with the recorded one and makes the
 * callbacks due. `Retire` ends that life.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneRuntime.h"

namespace Ember {

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before it has an owner only the flag is kept; `SceneObject::Attach` reconciles later.
    if (owner) Reconcile();
}

void Component::SetActive(bool active) {
    owner->SetActive(active);
}

void Component::StartCoroutine(Routine routine) {
    if (!owner->ActiveInHierarchy()) return;
    auto& coroutines = SceneRuntime::Instance().coroutines;
    coroutines.push_back({this, std::move(routine)});
    SceneRuntime::Step(coroutines.back());
}

void Component::StopAllCoroutines() {
    for (auto& coroutine : SceneRuntime::Instance().coroutines) {
        if (coroutine.owner.Id() == Id()) coroutine.ended = true;
    }
}

void Component::Reconcile() {
    if (!awake && owner->ActiveInHierarchy()) {
        // Set before the call, so that an `Awake` that changes its object's activity is not
        // entered again.
        awake = true;
        Log::Guard(typeid(*this), [&] { Awake(); });
    }
    // Read again: Awake may have hidden its own object.
    const bool active = owner->ActiveInHierarchy();
    if (awake && !active) StopAllCoroutines();
    if (running == (active && enabled)) return;

    // Flipped before the callback, so a nested `Reconcile` compares with the new state. `listed`
    // stays true, so restarting does not add a second ticking entry.
    running = !running;
    if (running && !std::exchange(listed, true)) SceneRuntime::Instance().ticking.emplace_back(this);
    Log::Guard(typeid(*this), [&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // `OnDestroy` runs at most once, and not for a component that never woke.
    if (std::exchange(awake, false)) Log::Guard(typeid(*this), [&] { OnDestroy(); });
}

}  // namespace Ember
