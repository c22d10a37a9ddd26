/*
 * Holds the text table of the loaded language and answers lookups by key. A load replaces the
 * whole table, then sets the font region and only then raises the signal, so listeners that fetch
 * their text again get the new language. A missing key or a failed format gives a marked text
 * instead of an error, and ShowsLookupError searches for those same marks.
 */
#include "localization/Strings.h"

#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/text/Fonts.h"

namespace Ember::Orvik::LocalizationNS::Strings {
namespace {

// Sizes the hash table up front to spare rehashing while it fills; it is no limit.
constexpr size_t expectedEntries = 6000;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view japaneseFontTag = R"(<font="PixelMplus12 SDF" material="PixelMplus12Mat"> )";
constexpr std::string_view missingKeyMark = "[ERROR_{";
constexpr std::string_view formatErrorMark = "FORMAT_ERROR_";

// Together with std::equal_to<>, this lets a string_view be looked up without building a
// std::string.
struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using Mapping = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

struct Table {
    Mapping mapping;
    std::string language;  ///< Empty until a load has succeeded.
};

std::optional<Table> instance;

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // "\r\n" counts as one line end. At the end of the text there is nothing left to remove.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : text.empty() ? 0 : 1);
    return line;
}

Mapping ParseTable(std::string_view text) {
    // Left in place, the mark would become part of the first key.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    Mapping mapping(expectedEntries);
    while (!text.empty()) {
        // The key is taken in a statement of its own because the order in which arguments are
        // evaluated is not fixed. Blank lines count as lines, so a stray one shifts every later
        // pair. A final key without a text gets an empty one.
        const std::string_view key = TakeLine(text);
        // For a duplicate key, emplace keeps the first text.
        if (!mapping.emplace(key, TakeLine(text)).second) {
            Log::Error("加载{}字符串时发现了重复内容，错误内容: the key is already in the table", key);
        }
    }
    return mapping;
}

Fonts::Region FontRegionOf(std::string_view language) {
    if (language == "zh") return Fonts::Region::TraditionalChinese;
    if (language == "jap") return Fonts::Region::Japanese;
    if (language == "kor") return Fonts::Region::Korean;
    return Fonts::Region::SimplifiedChinese;
}

/// Creates the table if need be. False when it holds that language already.
bool NeedsLoading(std::string_view language) {
    if (!instance) instance.emplace();
    return instance->language != language;
}

}  // namespace

std::string TableFile(std::string_view folderPath, std::string_view language) {
    return fmt::format("{}_{}.txt", folderPath, language);
}

void Load(std::string_view folderPath, std::string_view language) {
    // Checked here as well as in LoadText, to spare reading the file for a language already in
    // place.
    if (!NeedsLoading(language)) return;
    if (const auto table = Files::Read(Paths::Assets() / TableFile(folderPath, language))) {
        LoadText(*table, language);
    } else {
        Log::Error("Load language {} failed. Nothing changed", language);
    }
}

void LoadText(std::string_view table, std::string_view language) {
    if (!NeedsLoading(language)) return;
    instance = Table{ParseTable(table), std::string(language)};
    Fonts::SetRegion(FontRegionOf(language));
    OnLanguageLoaded()();
}

Signal<>& OnLanguageLoaded() {
    // Created on first use, so listeners may connect before any table exists.
    static Signal<> signal;
    return signal;
}

bool Loaded() {
    return instance.has_value();
}

std::string_view LoadedLanguage() {
    return instance && !instance->language.empty() ? instance->language : languages.front();
}

bool Exist(std::string_view key) {
    return instance && instance->mapping.contains(key);
}

std::string Get(std::string_view key) {
    if (key.empty()) return "null";
    if (!instance || !instance->mapping.contains(key)) return fmt::format(" {}{}}}] ", missingKeyMark, key);
    const std::string& text = instance->mapping.find(key)->second;
    return instance->language == "jap" ? std::string(japaneseFontTag) + text : text;
}

std::string GetFormatted(std::string_view key, std::span<const FormatArgument> arguments) {
    // For a missing key such as "menu", the error text from Get contains "{menu}", which is no
    // valid placeholder, so the result is "FORMAT_ERROR_menu".
    auto text = CompositeFormat(Get(key), arguments);
    return text ? std::move(*text) : fmt::format("{}{}", formatErrorMark, key);
}

bool ShowsLookupError(std::string_view text) {
    return text.find(missingKeyMark) != text.npos || text.find(formatErrorMark) != text.npos;
}

void ClearStatic() {
    instance.reset();
    OnLanguageLoaded().DisconnectAll();
}

}  // namespace Ember::Orvik::LocalizationNS::Strings
