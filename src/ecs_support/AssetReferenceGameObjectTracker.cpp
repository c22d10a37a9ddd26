/*
 * Starts an instantiation and reports its end through one callback, from completion or from
 * `Release`. Copies of a tracker share the waiter that holds the callback, and both paths empty it
 * before the call, so a later `Release` finds nothing to run.
 */
#include "ecs_support/AssetReferenceGameObjectTracker.h"

namespace Ember::Velkor::AddressableExtension {

AssetReferenceGameObjectTracker::AssetReferenceGameObjectTracker(
    std::string_view address, AssetReferenceGameObjectTrackerCallbackDelegate callback, SceneObject* parent)
    : handle(Assets::InstantiateAsync(address, parent)) {
    if (!callback) return;
    // The copy has no waiter, so dropping every tracker ends the wait.
    const AssetReferenceGameObjectTracker reported = *this;
    waiter = std::make_shared<Waiter>();
    waiter->callback = std::move(callback);
    handle.OnCompleted(*waiter,
                       [waiting = waiter.get(), reported] { std::exchange(waiting->callback, nullptr)(reported); });
}

void AssetReferenceGameObjectTracker::Release() {
    // Comes before the callback, which is to see a tracker that is no longer valid.
    handle.Release();
    const auto waiting = std::exchange(waiter, nullptr);
    if (waiting && waiting->callback) std::exchange(waiting->callback, nullptr)(*this);
}

}  // namespace Ember::Velkor::AddressableExtension
