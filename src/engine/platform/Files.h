#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Ember::Files {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces `file` so that a crash or a power cut at any moment leaves it whole, either old or new.
/// With a `backup`, the old contents move there as safely. Throws `std::system_error`, and then `file` is whole too.
void Replace(const std::filesystem::path& file, std::string_view contents, const std::filesystem::path& backup = {});

enum class ReplaceStep { Create, Write, Sync, Backup, Rename, SyncFolder };

/// Lets a test fail a step of `Replace` by throwing. Runs before the step, on the thread that writes.
void SetReplaceObserver(std::function<void(ReplaceStep)> observer);

}  // namespace Ember::Files
