#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/ObjectTemplate.h"

namespace Ember::Velkor::AddressableExtension {

class AssetReferenceGameObjectTracker;
using AssetReferenceGameObjectTrackerCallbackDelegate = std::function<void(const AssetReferenceGameObjectTracker&)>;

/// Follows the instantiation of an object template. Keep it for as long as the instance is wanted.
/// The callback runs once: when the instance is there, or, with a tracker that is no longer valid, on an early release.
class AssetReferenceGameObjectTracker {
public:
    AssetReferenceGameObjectTracker() = default;
    AssetReferenceGameObjectTracker(std::string_view address, AssetReferenceGameObjectTrackerCallbackDelegate callback,
                                    SceneObject* parent);

    bool IsValid() const { return handle.IsValid(); }
    /// Null before the instance exists and after it is gone.
    SceneObject* AsGameObject() const { return handle.Result() ? handle.Result()->Get() : nullptr; }
    /// Cancels the instantiation or destroys the instance.
    void Release();

private:
    struct Waiter : Object {
        AssetReferenceGameObjectTrackerCallbackDelegate callback;
    };

    AssetHandle<const Handle<SceneObject>> handle;
    std::shared_ptr<Waiter> waiter;
};

inline AssetReferenceGameObjectTracker InstantiateAsyncAndTrack(
    std::string_view address, AssetReferenceGameObjectTrackerCallbackDelegate callback, SceneObject* parent) {
    return {address, std::move(callback), parent};
}

}  // namespace Ember::Velkor::AddressableExtension
