/*
 * Keeps a displayed text in step with the language: waking, a key change and a language load all
 * run the same refresh, which looks up the key and lets the subclass show the result.
 */
#include "localization/StaticLocalizedText.h"

#include "engine/ui/Label.h"
#include "localization/Strings.h"

namespace Ember::Orvik::LocalizationNS {

void StaticLocalizedText::SetKey(std::string key) {
    text = std::move(key);
    Refresh();
}

void StaticLocalizedText::Awake() {
    Strings::OnLanguageLoaded().Connect(*this, [this] { Refresh(); });
    Refresh();
}

void StaticLocalizedText::Refresh() {
    std::string_view key = text;
    // "@start;title screen" looks up "start".
    if (key.starts_with('@')) key = key.substr(0, key.find(';')).substr(1);
    ApplyText(Strings::Get(key));
}

void StaticLocalizedText_UGUI::ApplyText(std::string_view localized) {
    if (auto* label = Owner().Get<Label>()) label->SetText(localized);
}

}  // namespace Ember::Orvik::LocalizationNS
