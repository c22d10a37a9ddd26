/*
 * Small text helpers that work byte by byte, without regard to locale.
 */
#include "engine/base/TextUtil.h"

#include "engine/base/Require.h"

namespace Ember::TextUtil {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // "a,,b" split at commas gives "a", "" and "b"; text without a separator comes back as one
    // part, even when empty.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return lower;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Empty text is found at every position, so the loop below would never end.
    Require(!from.empty(), "there is something to replace");
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace Ember::TextUtil
