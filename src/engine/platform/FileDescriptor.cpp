/*
 * Wraps one POSIX descriptor for its whole life, turning failed calls into exceptions that name
 * the file.
 */
#include "engine/platform/FileDescriptor.h"

#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Ember {

// Opens by `this->file`, since the parameter has been moved from by then; `file` must stay
// declared before `descriptor`.
FileDescriptor::FileDescriptor(std::filesystem::path file, int flags)
    : file(std::move(file)), descriptor(open(this->file.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor < 0) Fail();
}

FileDescriptor::~FileDescriptor() {
    close(descriptor);
}

void FileDescriptor::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes or be interrupted by a signal, so the loop goes
        // on with what is left.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            Fail();
        }
    }
}

void FileDescriptor::Sync() {
    // EINVAL: this file system has no way to sync such a file.
    if (fsync(descriptor) != 0 && errno != EINVAL) Fail();
}

bool FileDescriptor::TryLock() {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail();
    return false;
}

// Reads `errno`, so call it directly after the call that failed.
void FileDescriptor::Fail() const {
    throw std::system_error(errno, std::generic_category(), file.string());
}

}  // namespace Ember
