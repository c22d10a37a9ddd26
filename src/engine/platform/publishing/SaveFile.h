#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/FunctionRef.h"

namespace Ember {

/// One document on disk, with the one before it as a backup. It is written by a thread of its own, so that a slow
/// disk never holds up a frame. Whatever happens to the process, the file holds a whole document.
class SaveFile {
public:
    struct Contents {
        enum class Source { None, File, Backup, Unreadable };

        Source source;
        std::string document;
    };

    explicit SaveFile(std::filesystem::path file);
    /// Flushes.
    ~SaveFile();

    /// The file if it is valid, else the backup. A damaged file that the backup stands in for is set aside.
    Contents Read(FunctionRef<bool(std::string_view)> isValid);
    /// Renames the file and its backup to "<name>.damaged-<time>", so that nothing overwrites them.
    /// False when that failed, and they are still in the way.
    bool SetAsideAll();

    /// Takes the place of any document still waiting. A write that fails is tried again until it succeeds.
    void Write(std::string document);
    /// Returns once the last document is on disk or has failed once more.
    void Flush();
    /// The last attempt to write failed.
    bool IsFailing() const;

private:
    void Run(const std::stop_token& stop);
    bool TryReplace(const std::string& document, bool logFailure) const;

    const std::filesystem::path file;
    const std::filesystem::path backup;

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<std::string> waiting;
    bool due = false;  ///< `waiting` is new, or a flush wants it tried now.
    bool writing = false;
    bool failing = false;
    std::jthread writer;  // Last, so that it starts after the rest and stops before it.
};

}  // namespace Ember
