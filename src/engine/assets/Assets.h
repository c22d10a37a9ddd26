#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Require.h"
#include "engine/base/Signal.h"

namespace Ember {

/// One request to the asset service, shared by its handles.
struct AssetRequest {
    enum class Status { Pending, Succeeded, Failed, Released };

    Status status = Status::Pending;
    std::string error;
    std::shared_ptr<void> result;
    std::function<std::shared_ptr<void>()> load;
    Signal<> completed;
};

/// The outcome of a request, which comes at the start of the next frame: never earlier, so that play is repeatable.
/// Copies share the request. The result lives until `Release`, or until the last copy is gone.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetRequest> request) : request(std::move(request)) {}

    bool IsValid() const { return request && request->status != AssetRequest::Status::Released; }
    bool IsDone() const { return IsValid() && request->status != AssetRequest::Status::Pending; }
    bool HasFailed() const { return IsValid() && request->status == AssetRequest::Status::Failed; }
    std::string Error() const { return request ? request->error : ""; }
    /// Null until it has succeeded.
    T* Result() const { return request ? static_cast<T*>(request->result.get()) : nullptr; }

    /// Calls back on success and on failure, at once if it is done, and not at all once released.
    void OnCompleted(const Object& owner, std::function<void()> callback) const {
        Require(IsValid(), "the asset handle is valid");
        IsDone() ? callback() : request->completed.Connect(owner, std::move(callback));
    }

    /// Cancels the request or drops its result, for every copy.
    void Release() {
        if (!request) return;
        request->status = AssetRequest::Status::Released;
        request->result.reset();
        request.reset();
    }

    bool operator==(const AssetHandle&) const = default;

private:
    std::shared_ptr<AssetRequest> request;
};

/// Loads what lies in the assets folder by address, a relative path such as "enemies/bat". Main thread only.
namespace Assets {

/// The file at that path below the assets folder. Throws `DataError` for one that would lead outside it.
std::filesystem::path Resolve(std::string_view relativePath);

/// Queues `load`. If it throws, the request fails with the message, which is also logged as a fault.
std::shared_ptr<AssetRequest> Enqueue(std::function<std::shared_ptr<void>()> load);

template <class T>
AssetHandle<T> Request(std::function<std::shared_ptr<T>()> load) {
    return AssetHandle<T>(
        Enqueue([load = std::move(load)] { return std::const_pointer_cast<std::remove_const_t<T>>(load()); }));
}

/// An asset class has `static std::shared_ptr<const T> Load(std::string_view address)`.
template <class T>
AssetHandle<const T> LoadAsync(std::string_view address) {
    return Request<const T>([address = std::string(address)] { return T::Load(address); });
}

/// Loads every asset that `T::AddressesLabelled(label)` lists.
template <class T>
auto LoadAllAsync(std::string_view label) {
    using List = std::vector<std::shared_ptr<const T>>;
    return Request<const List>([label = std::string(label)] {
        auto assets = std::make_shared<List>();
        for (const std::string& address : T::AddressesLabelled(label)) assets->push_back(T::Load(address));
        return assets;
    });
}

/// Completes the requests made before this call. For the frame loop, as is `Reset`.
void Update();
void Reset();

}  // namespace Assets
}  // namespace Ember
