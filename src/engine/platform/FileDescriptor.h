#pragma once

#include <filesystem>
#include <string_view>

namespace Ember {

/// An open file of the operating system, closed with this object. Failures throw `std::system_error`.
class FileDescriptor {
public:
    /// `flags` are those of open(2).
    FileDescriptor(std::filesystem::path file, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    void Write(std::string_view bytes);
    /// Returns once what was written is on the disk.
    void Sync();
    /// False when somebody else holds the file. The lock ends with this object, or with the process however it dies.
    bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path file;
    int descriptor;
};

}  // namespace Ember
