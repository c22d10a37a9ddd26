/*
 * Keeps scene builders by address and turns them into object trees that can take the active
 * scene's place. Each load is a request whose work runs later: Build fills a dormant root, which
 * LoadAsync activates at once and LoadInactiveAsync hands to a LoadedScene. That object answers
 * for the root until ActivateAsync passes it on.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/assets/DataNode.h"
#include "engine/scene/SceneRuntime.h"

namespace Ember {
namespace {

std::map<std::string, Scenes::Builder> builders;

SceneObject& Build(const std::string& address) {
    const auto builder = builders.find(address);
    if (builder == builders.end()) throw DataError("there is no scene \"" + address + '"');
    SceneObject& root = SceneRuntime::Instance().CreateDormantRoot(address);
    try {
        builder->second(root);
    } catch (...) {
        // Without this a half-built tree would stay among the dormant roots until Reset.
        root.DestroyImmediate();
        throw;
    }
    return root;
}

AssetHandle<void> ActivateNextFrame(std::function<SceneObject&()> root) {
    return Assets::Request<void>([root = std::move(root)] {
        // `root()` runs before Activate is entered, so an unknown address or a failing builder
        // throws while the old scene is still whole.
        SceneRuntime::Instance().Activate(root());
        return nullptr;
    });
}

}  // namespace

LoadedScene::~LoadedScene() {
    if (root) root->DestroyImmediate();
}

AssetHandle<void> LoadedScene::ActivateAsync() {
    Require(static_cast<bool>(root), "a loaded scene is activated once");
    // The member is emptied at once, not when the request runs, so the destructor no longer
    // destroys the scene and a second call fails the check above.
    return ActivateNextFrame([root = std::exchange(root, nullptr)]() -> SceneObject& { return *root; });
}

void Scenes::Register(std::string address, Builder builder) {
    // Registering an address again replaces its builder.
    builders[std::move(address)] = std::move(builder);
}

AssetHandle<void> Scenes::LoadAsync(std::string_view address) {
    return ActivateNextFrame([address = std::string(address)]() -> SceneObject& { return Build(address); });
}

AssetHandle<LoadedScene> Scenes::LoadInactiveAsync(std::string_view address) {
    return Assets::Request<LoadedScene>(
        [address = std::string(address)] { return std::make_shared<LoadedScene>(Build(address)); });
}

const std::string& Scenes::ActiveAddress() {
    return SceneRuntime::Instance().ActiveRoot().name;
}

}  // namespace Ember
