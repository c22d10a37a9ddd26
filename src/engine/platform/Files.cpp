#include "engine/platform/Files.h"

#include <fstream>

#include <fcntl.h>

#include "engine/platform/FileDescriptor.h"

namespace Ember::Files {
namespace {

namespace fs = std::filesystem;

std::function<void(ReplaceStep)> replaceObserver;

void Begin(ReplaceStep step) {
    if (replaceObserver) replaceObserver(step);
}

/// Puts `contents` on the disk next to `file`, ready to be renamed over it.
fs::path WriteBeside(const fs::path& file, std::string_view contents) {
    fs::path temporary = file.string() + ".tmp";
    Begin(ReplaceStep::Create);
    FileDescriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    Begin(ReplaceStep::Write);
    output.Write(contents);
    Begin(ReplaceStep::Sync);
    output.Sync();
    return temporary;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const auto size = file_size(file, error);
    if (error) return std::nullopt;

    std::string contents(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::ssize(contents))) return std::nullopt;
    return contents;
}

void Replace(const fs::path& file, std::string_view contents, const fs::path& backup) {
    const fs::path temporary = WriteBeside(file, contents);

    // The backup is a copy, not a rename, so that there is no moment without `file`.
    if (const auto previous = backup.empty() ? std::nullopt : Read(file)) {
        Begin(ReplaceStep::Backup);
        rename(WriteBeside(backup, *previous), backup);
    }
    Begin(ReplaceStep::Rename);
    rename(temporary, file);
    Begin(ReplaceStep::SyncFolder);
    FileDescriptor(absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void SetReplaceObserver(std::function<void(ReplaceStep)> observer) {
    replaceObserver = std::move(observer);
}

}  // namespace Ember::Files
