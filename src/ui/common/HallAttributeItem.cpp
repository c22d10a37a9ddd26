/*
 * Shows one stat as a row with its icon, translated name, value and bonus. RecordOf gives null for
 * a stat that has no record or an invisible one, and SetData turns null into a hidden row, so the
 * result of one can go straight into the other. ValueText formats both numbers by the record's
 * value type.
 */
#include "ui/common/HallAttributeItem.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data/GameDataSystem.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

constexpr float negligible = 0.01f;

// With a multiple of 100, a percentage of 0.25 becomes 25 before the sign is added; the other
// types ignore the multiple. The default keeps up to seven significant digits and drops trailing
// zeros, so 12.50 reads 12.5.
std::string ValueText(PropertyData::ValueType type, float value, float multiple) {
    switch (type) {
        case PropertyData::ValueType::Percentage: return UIExtention::KeepDecimel(value * multiple) + '%';
        case PropertyData::ValueType::Float: return UIExtention::KeepDecimel(value);
        default: return fmt::format("{:.7g}", value);
    }
}

float NameSize(bool isLongName) {
    // The length of the name matters only under "jap"; every other language gets 26.
    if (Strings::LoadedLanguage() != "jap") return 26;
    return isLongName ? 19 : 24;
}

}  // namespace

const PropertyData* HallAttributeItem::RecordOf(RolePropertyType stat) {
    const PropertyData* record = GameData().TryGetPropertyData(stat);
    return record && !record->invisible ? record : nullptr;
}

void HallAttributeItem::SetData(const PropertyData* data, float number, float skinNumber, float numberMultiple) {
    SetActive(data != nullptr);
    if (!data) return;
    if (data->icon) attributeImg->sprite = data->icon;
    // The name comes from the row's own `propertyType`, not from `data`, so the caller must pass
    // the record of that same stat.
    attributetxt->SetText(Strings::Get(fmt::format("UI_Attribute_{}", static_cast<int>(propertyType))));
    attributetxt->SetFontSize(NameSize(isDesAttribute));
    attributeTxt->SetText(std::abs(number) <= negligible ? "-" : ValueText(data->valueType, number, numberMultiple));
    // A bonus shows only when positive, whereas a negative value above still prints, because its
    // absolute size is compared.
    atrributeSkinTxt->SetActive(skinNumber > negligible);
    atrributeSkinTxt->SetText('+' + ValueText(data->valueType, skinNumber, numberMultiple));
}

Node HallAttributeItem::Layout() {
    constexpr TextStyle figure = Style::label.Sized(26).Right();
    return Picture("ui/white_round")
        .Size(300, 60)
        .Tint(Palette::night.WithAlpha(0.4f))
        .Children({
            Icon("", 50).Left(6).Bind(FIELD(attributeImg)),
            Text("", Style::body.Sized(26).Left().Wrapped(false)).Fill(62, 0, 94, 0).Bind(FIELD(attributetxt)),
            Column(-4, Alignment::centre)
                .Right(14)
                .Size(84, 58)
                .Children({
                    Text("", figure).Size(84, 31).Bind(FIELD(attributeTxt)),
                    Text("", figure.Colored(Palette::green)).Size(84, 31).Bind(FIELD(atrributeSkinTxt)),
                }),
        });
}

}  // namespace Ember::Game::UINS
