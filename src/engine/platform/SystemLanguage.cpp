/*
 * Maps the first of SDL's preferred locales to one of the languages that the enum knows; no locale
 * at all, or a language not listed here, becomes `Other`.
 */
#include "engine/platform/SystemLanguage.h"

#include <memory>
#include <string_view>

#include <SDL.h>

namespace Ember {

SystemLanguage GetSystemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return SystemLanguage::Other;

    const std::string_view language = locales->language;
    const std::string_view country = locales->country ? locales->country : "";
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "ko") return SystemLanguage::Korean;
    if (language != "zh") return SystemLanguage::Other;
    // Any other country, or none, means simplified: "zh" with "SG" or alone gives
    // `ChineseSimplified`.
    const bool isTraditional = country == "TW" || country == "HK" || country == "MO";
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

}  // namespace Ember
