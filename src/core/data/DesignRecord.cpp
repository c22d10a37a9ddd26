/*
 * Picks the text to show for a design record, falling back to the base text when the Chinese one
 * is empty.
 */
#include "core/data/DesignRecord.h"

#include "localization/Strings.h"

namespace Ember::Game {

std::string LocalizedText(std::string_view base, std::string_view chinese, std::string_view key) {
    if (Strings::Exist(key)) return Strings::Get(key);
    const bool isChinese = Strings::LoadedLanguage().find("cn") != std::string_view::npos;
    return std::string(isChinese && !chinese.empty() ? chinese : base);
}

}  // namespace Ember::Game
