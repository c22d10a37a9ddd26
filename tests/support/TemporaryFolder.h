#pragma once

#include <filesystem>
#include <string_view>

namespace Ember {

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Creates the file, and the folders on the way to it.
    void Write(const std::filesystem::path& file, std::string_view contents) const;
    /// Empty for a missing file.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path path;
};

}  // namespace Ember
