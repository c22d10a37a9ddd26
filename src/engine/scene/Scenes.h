#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Ember {

/// A scene whose objects exist but have not woken. Dropping it unactivated destroys them.
class LoadedScene {
public:
    explicit LoadedScene(SceneObject& root) : root(root) {}
    ~LoadedScene();
    LoadedScene(const LoadedScene&) = delete;

    /// At the start of the next frame, destroys the active scene and wakes this one in its place.
    AssetHandle<void> ActivateAsync();

private:
    Handle<SceneObject> root;
};

/// There is one active scene at a time. Objects marked `DontDestroyOnLoad` belong to none.
namespace Scenes {

/// Makes a scene's objects below `root`, which is inactive. They wake in that order, parents first.
using Builder = std::function<void(SceneObject& root)>;
void Register(std::string address, Builder builder);

/// Replaces the active scene at the start of the next frame. The handle need not be kept.
AssetHandle<void> LoadAsync(std::string_view address);
/// Builds it and leaves its activation to the caller.
AssetHandle<LoadedScene> LoadInactiveAsync(std::string_view address);

/// The active scene's address; empty before the first.
const std::string& ActiveAddress();

}  // namespace Scenes
}  // namespace Ember
