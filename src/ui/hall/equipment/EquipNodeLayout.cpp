/*
 * Builds the widget tree of the equipment page and binds its parts to the fields that the page
 * fills later. The selected item, its name, description, piece bar and four effect lines sit at
 * the top, and the list of rows takes the space below the details. Texts start empty, as this code
 * only sets places and styles.
 */
#include "ui/common/Theme.h"
#include "ui/hall/equipment/EquipItem.h"
#include "ui/hall/equipment/EquipNode.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node EquipNode::Layout() {
    constexpr float textLeft = 240;
    return Box().Children({
        Make<EquipItem>(CellUse::Detail).TopLeft(12, 10).Bind(FIELD(selectEquipItem)),
        Text("", Style::heading.Sized(52).Left()).TopLeft(textLeft, 4).Size(690, 70).Bind(FIELD(equipName)),
        Text("", Style::body.Sized(34).Left()).TopLeft(textLeft, 74).Size(690, 80).Bind(FIELD(equipDes)),
        Bar()
            .TopLeft(textLeft + 28, 160)
            .Width(440)
            .Bind(FIELD(progressObj))
            .Children({
                BarFill(Palette::sky).Bind(FIELD(equipNumberBg)),
                BarText().Bind(FIELD(equipNumber)),
                Icon("icons/piece", 68).Left(-32),
            }),
        Caption("UI_MaxLevel", Style::label.Sized(38).Left().Colored(Palette::amber))
            .TopLeft(textLeft, 158)
            .Bind(FIELD(maxTxt)),
        Column(4).Top(232).Children({EffectLine(1), EffectLine(2), EffectLine(3), EffectLine(4)}),
        Text("", Style::note).Top(484).Size(900, 48).Bind(FIELD(equipUnLockDes)),
        DevelopPage::ListBelow(DevelopPage::detailsHeight,
                               List(Make<EquipVeItem>(), DevelopPage::cellPitch, Vertical, 10).Bind(FIELD(Scroller))),
    });
}

// The calls for tiers 1 to 4 each bind one more star and label, so the order of the calls is the
// order of both lists. Odd tiers get the darker backing, 0.35 against 0.2, so neighbouring lines
// stand apart.
Node EquipNode::EffectLine(int tier) {
    return Box().Size(920, 58).Children({
        Picture("ui/white_round").Fill().Tint(Palette::night.WithAlpha(tier % 2 ? 0.35f : 0.2f)),
        Icon("icons/star", 46).Left(14).Bind(FIELD(desStarList)),
        Text("", Style::body.Sized(36).Left()).Fill(76, 2, 16, 2).Bind(FIELD(desTxtList)),
    });
}

}  // namespace Ember::Game::UINS
