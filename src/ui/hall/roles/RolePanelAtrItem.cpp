/*
 * Turns a role's bonuses into widgets and text. ShowBonuses hands them out to a fixed set of
 * widgets, while CardDescription writes them as lines for a role not yet owned. Both take the list
 * from Roles::BonusesOf and format amounts with AmountText, so a bonus reads the same in either
 * place.
 */
#include "ui/hall/roles/RolePanelAtrItem.h"

#include <array>

#include "localization/Strings.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

/// By stat, the number that ends the key of its line. The stats beyond have none.
constexpr std::array lineNumbers{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                 15, 16, 17, 18, 23, 22, 19, 26, 24, 25, 20, 27, 21};

std::string AmountText(const Roles::Bonus& bonus) {
    return std::to_string(bonus.amount) + (bonus.property->valueType == PropertyData::ValueType::Percentage ? "%" : "");
}

}  // namespace

std::string CardDescription(const RoleData& role) {
    if (Roles::IsOwned(role)) return role.GetDescribe();
    std::string lines;
    for (const Roles::Bonus& bonus : Roles::BonusesOf(role)) {
        const auto stat = static_cast<size_t>(bonus.property->propertyType);
        // The stat indexes lineNumbers, so one past its end is left out of the text. Stat 18, for
        // example, takes the line whose key ends in 23.
        if (stat >= lineNumbers.size()) continue;
        // The break goes before each line but the first, so the text neither starts nor ends with
        // an empty one.
        if (!lines.empty()) lines += '\n';
        lines += Strings::Get("UI_RolePropertieDes" + std::to_string(lineNumbers[stat]), AmountText(bonus));
    }
    return lines;
}

void RolePanelAtrItem::ShowBonuses(const RoleData& role, std::initializer_list<Handle<RolePanelAtrItem>> widgets) {
    const std::vector<Roles::Bonus> bonuses = Roles::BonusesOf(role);
    auto bonus = bonuses.begin();
    // Widgets and bonuses advance together. With two bonuses and three widgets the third is
    // hidden; with four bonuses the last is not shown.
    for (const Handle<RolePanelAtrItem>& widget : widgets) {
        widget->SetActive(bonus != bonuses.end());
        if (bonus != bonuses.end()) widget->SetData(*bonus++);
    }
}

void RolePanelAtrItem::SetData(const Roles::Bonus& bonus) {
    attributeIcon->sprite = bonus.property->icon;
    attributeTxt->SetText(AmountText(bonus));
    // The Brief form binds no name label, so the handle is empty there.
    if (nameTxt) nameTxt->SetText(bonus.property->GetName());
}

Node RolePanelAtrItem::Layout() {
    if (form == Form::Brief) {
        return Box().Size(86, 48).Children({
            Icon("", 40).Left(0).Bind(FIELD(attributeIcon)),
            Text("", Style::small.Sized(27).Left()).Fill(40, 0, 0, 0).Bind(FIELD(attributeTxt)),
        });
    }
    return Picture("ui/pill").Size(304, 88).Children({
        Icon("", 68).Left(14).Bind(FIELD(attributeIcon)),
        Text("", Style::small.Sized(26).Left().Colored(Palette::lilac)).Fill(92, 6, 20, 46).Bind(FIELD(nameTxt)),
        Text("", Style::small.Left().Colored(Palette::green)).Fill(92, 38, 20, 6).Bind(FIELD(attributeTxt)),
    });
}

}  // namespace Ember::Game::UINS
