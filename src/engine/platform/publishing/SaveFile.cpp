/*
 * Stores one document through a writer thread, which shares `waiting`, `due`, `writing` and
 * `failing` with the callers under one mutex. `Write` leaves a document in `waiting`; `Run` takes
 * it out, writes it with the mutex released, and puts it back after a failure to try again a
 * second later. `Flush` waits for one attempt at what is waiting. `Read` flushes first, so it does
 * not meet the writer at the files as long as one thread does both the reading and the handing
 * over.
 */
#include "engine/platform/publishing/SaveFile.h"

#include <chrono>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Files.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds retryDelay(1);

/// A file that cannot even be looked at counts as there.
bool IsThere(const fs::path& file) {
    std::error_code ignored;
    return symlink_status(file, ignored).type() != fs::file_type::not_found;
}

bool SetAside(const fs::path& file) {
    // Nothing to move counts as success, so `SetAsideAll` also works where only one of the two
    // files exists.
    if (!IsThere(file)) return true;
    const DateTime now = Calendar::Now();
    const std::string stem = fmt::format("{}.damaged-{}{:02}{:02}-{:02}{:02}{:02}", file.string(), now.Year(),
                                         now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    std::error_code error;
    std::string name = stem;
    // The time in the name is no finer than a second. A second file set aside within it gets "-2"
    // and a third "-3", because `rename` would replace a file of the same name.
    for (int copy = 2; fs::exists(name, error); ++copy) name = fmt::format("{}-{}", stem, copy);

    rename(file, name, error);
    if (error) {
        Log::Error("cannot set {} aside: {}", file.string(), error.message());
    } else {
        Log::Warning("the damaged save is kept as {}", name);
    }
    return !error;
}

}  // namespace

SaveFile::SaveFile(fs::path path)
    : file(std::move(path)),
      backup(file.string() + ".bak"),
      writer([this](const std::stop_token& stop) { Run(stop); }) {}

SaveFile::~SaveFile() {
    // The writer returns at a stop request without looking at `waiting`, so a document that is not
    // flushed here would be lost.
    Flush();
}

SaveFile::Contents SaveFile::Read(FunctionRef<bool(std::string_view)> isValid) {
    using enum Contents::Source;
    Flush();
    if (!IsThere(file) && !IsThere(backup)) return {None};
    if (auto text = Files::Read(file); text && isValid(*text)) return {File, std::move(*text)};
    // Setting aside comes last, so that the file is moved only when the backup is known to be
    // valid. If it cannot be moved, the result is `Unreadable`, and the damaged file is not put at
    // risk by a later write.
    if (auto text = Files::Read(backup); text && isValid(*text) && SetAside(file)) return {Backup, std::move(*text)};
    Log::Error("neither {} nor its backup can be read", file.string());
    return {Unreadable};
}

bool SaveFile::SetAsideAll() {
    return SetAside(file) && SetAside(backup);
}

void SaveFile::Write(std::string document) {
    const std::scoped_lock lock(mutex);
    waiting = std::move(document);
    // This also cuts short the delay before a retry.
    due = true;
    changed.notify_all();
}

void SaveFile::Flush() {
    std::unique_lock lock(mutex);
    // A write under way has taken its document out of `waiting` and puts it back on failure, so
    // only after it ends is it known what is left to flush. `due` then asks for an attempt at
    // once. Waiting for that attempt rather than for success keeps a full disk from blocking the
    // caller for good.
    changed.wait(lock, [this] { return !writing; });
    due = waiting.has_value();
    changed.notify_all();
    changed.wait(lock, [this] { return !due && !writing; });
}

bool SaveFile::IsFailing() const {
    const std::scoped_lock lock(mutex);
    return failing;
}

void SaveFile::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    const auto isDue = [this] { return due; };
    while (true) {
        // A document here either came in during the last write and is due at once, or it failed
        // and gets its next attempt after `retryDelay`.
        if (waiting) {
            changed.wait_for(lock, stop, retryDelay, isDue);
        } else {
            changed.wait(lock, stop, isDue);
        }
        if (stop.stop_requested()) return;

        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a due document or one to try again wakes the writer
        std::string document = *std::exchange(waiting, std::nullopt);
        // Remembered from before the attempt, so that only the first of a run of failures is
        // logged.
        const bool wasFailing = failing;
        due = false;
        writing = true;
        // Callers of `Write` and `IsFailing` must not wait for the disk.
        lock.unlock();
        const bool written = TryReplace(document, /*logFailure=*/!wasFailing);
        lock.lock();
        writing = false;
        failing = !written;
        // A newer document that came in during the write takes precedence over the one that
        // failed.
        if (failing && !waiting) waiting = std::move(document);
        changed.notify_all();
    }
}

bool SaveFile::TryReplace(const std::string& document, bool logFailure) const {
    try {
        Files::Replace(file, document, backup);
        return true;
    } catch (const std::system_error& error) {
        if (logFailure) Log::Error("cannot write the save: {}", error.what());
        return false;
    }
}

}  // namespace Ember
