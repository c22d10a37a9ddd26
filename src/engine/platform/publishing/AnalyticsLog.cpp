/*
 * Appends each event to the file as a line of JSON, opening the file anew each time, and drops
 * older lines first when the new one would take it past `maxBytes`.
 */
#include "engine/platform/publishing/AnalyticsLog.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

namespace Ember {

void AnalyticsLog::Append(std::string_view event, const std::map<std::string, std::string>& parameters) {
    const nlohmann::json record{{"event", event}, {"parameters", parameters}};
    // With `replace`, text that is not valid UTF-8 gets substitute characters instead of making
    // `dump` throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    std::error_code missing;
    if (const auto size = file_size(file, missing); !missing && size + line.size() > maxBytes) DropOlderHalf();
    std::ofstream(file, std::ios::binary | std::ios::app) << line;
}

void AnalyticsLog::DropOlderHalf() {
    const std::string lines = Files::Read(file).value_or("");
    // The search starts 131072 bytes before the end and the cut falls after the next line break,
    // so that no partial line remains.
    const size_t lastDropped = lines.find('\n', lines.size() - std::min(lines.size(), maxBytes / 2));
    std::ofstream(file, std::ios::binary) << (lastDropped == lines.npos ? "" : lines.substr(lastDropped + 1));
}

}  // namespace Ember
