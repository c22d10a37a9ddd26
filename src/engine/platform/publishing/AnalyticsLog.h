#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Ember {

/// Analytics events in a file, one JSON object a line. When it is full, its older half is dropped.
class AnalyticsLog {
public:
    static constexpr size_t maxBytes = 256 * 1024;

    explicit AnalyticsLog(std::filesystem::path file) : file(std::move(file)) {}

    /// An event that cannot be written is lost; the game does not depend on it.
    void Append(std::string_view event, const std::map<std::string, std::string>& parameters);

private:
    void DropOlderHalf();

    std::filesystem::path file;
};

}  // namespace Ember
