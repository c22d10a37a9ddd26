#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "localization/CompositeFormat.h"

/// Every text the player reads, by key, in the one language that is loaded. Main thread only.
namespace Ember::Orvik::LocalizationNS::Strings {

/// Simplified Chinese, traditional Chinese, English, Japanese, Korean.
inline constexpr std::array<std::string_view, 5> languages{"cn", "zh", "en", "jap", "kor"};

/// The tables that the game ships with, below the assets folder.
inline constexpr std::string_view localizationPath = "Configs/Localization/strings";
/// The file that holds a language's table, below the assets folder.
std::string TableFile(std::string_view folderPath, std::string_view language);

/// Switches language. Does nothing when it is loaded already; logs and changes nothing when it cannot be read.
void Load(std::string_view folderPath, std::string_view language);
/// The same from the text of a table: lines in pairs, a key and then its text.
void LoadText(std::string_view table, std::string_view language);
/// Raised once the new table is in place.
Signal<>& OnLanguageLoaded();

bool Loaded();
/// "cn" while there is no table.
std::string_view LoadedLanguage();
bool Exist(std::string_view key);

/// "null" for an empty key, " [ERROR_{key}] " for a missing one. Japanese texts begin with their font's tag.
std::string Get(std::string_view key);
/// The text with its placeholders filled in (see `CompositeFormat`), or "FORMAT_ERROR_key" when that fails.
std::string GetFormatted(std::string_view key, std::span<const FormatArgument> arguments);
template <class First, class... Rest>
std::string Get(std::string_view key, const First& first, const Rest&... rest) {
    return GetFormatted(key, std::array{FormatArgument(first), FormatArgument(rest)...});
}
/// Whether `text` holds what `Get` gives for a missing key or a failed format.
bool ShowsLookupError(std::string_view text);

/// Forgets the table and every listener.
void ClearStatic();

}  // namespace Ember::Orvik::LocalizationNS::Strings

namespace Ember {
namespace Strings = Orvik::LocalizationNS::Strings;
}
