/*
 * Holds asset loads in a queue and runs them one after another, on the calling thread, when Update
 * is called. Each request then gets a result or an error, and its callbacks are told.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include "engine/assets/DataNode.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"

namespace Ember::Assets {
namespace {

std::vector<std::shared_ptr<AssetRequest>> pending;

void Complete(AssetRequest& request) {
    try {
        // Moved out of the request, so that whatever the loader captured is freed as soon as it
        // has run.
        auto result = std::exchange(request.load, nullptr)();
        // The loader itself may have led to a release; the result is then dropped and nobody is
        // called.
        if (request.status == AssetRequest::Status::Released) return;
        request.result = std::move(result);
        request.status = AssetRequest::Status::Succeeded;
    } catch (const std::exception& error) {
        request.error = error.what();
        request.status = AssetRequest::Status::Failed;
        Log::Fault("cannot load an asset: {}", request.error);
    }
    Log::Guard(typeid(request), [&] { request.completed(); });
    request.completed = {};  // Callbacks often hold a handle to their own request.
}

}  // namespace

std::filesystem::path Resolve(std::string_view relativePath) {
    const std::filesystem::path path(relativePath);
    // Refuses every "..", even in "a/../b", which would stay inside.
    const bool climbs = std::ranges::any_of(path, [](const auto& step) { return step == ".."; });
    if (path.empty() || path.has_root_path() || climbs || relativePath.find('\0') != relativePath.npos) {
        throw DataError(fmt::format("\"{}\" is not an address inside the assets folder", relativePath));
    }
    return Paths::Assets() / path;
}

std::shared_ptr<AssetRequest> Enqueue(std::function<std::shared_ptr<void>()> load) {
    pending.push_back(std::make_shared<AssetRequest>());
    pending.back()->load = std::move(load);
    return pending.back();
}

void Update() {
    // The queue is taken away first, so requests made by loaders or callbacks wait for the next
    // Update.
    for (const auto& request : std::exchange(pending, {})) {
        if (request->status == AssetRequest::Status::Pending) {
            Complete(*request);
        } else {
            request->completed = {};
        }
    }
}

void Reset() {
    // A callback holding its own request's handle would otherwise keep both alive.
    for (const auto& request : std::exchange(pending, {})) request->completed = {};
}

}  // namespace Ember::Assets
