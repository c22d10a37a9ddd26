/*
 * Lays out the power-up page: a plate with the hint, the refund button and the scrolling list, and
 * a card of details below it. The fields bound here are the ones the panel fills and listens to.
 * The layer for flying stars comes last, next to the page's content rather than inside the list.
 */
#include "ui/common/Theme.h"
#include "ui/hall/power_ups/PowerUpAction.h"
#include "ui/hall/power_ups/PowerUpItem.h"
#include "ui/hall/power_ups/PowerUpPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

// The price button and the maximum badge share one place at the right, as the panel shows one or
// the other. Both are 290 wide and 34 from the edge, so the 344 kept free of text leaves a gap of
// 20. A wider button needs a larger buttonRoom.
Node PowerUpPanel::Details() {
    constexpr float textLeft = 232, buttonRoom = 344;
    return GoldCard().Children({
        Slot(170, "ui/slot_gold")
            .Left(36, 8)
            .Children({
                SlotIcon().Bind(FIELD(skillIcon)),
                Text("", Style::small).Centre(0, -90).Width(170).Bind(FIELD(skillLevelTxt)),
            }),
        Text("", Style::heading.Left()).Top(34).Height(66).FillWidth(textLeft, buttonRoom).Bind(FIELD(skillNameTxt)),
        Text("", Style::body.Sized(34).Left().Top()).Fill(textLeft, 106, buttonRoom, 26).Bind(FIELD(skillDesTxt)),
        PriceButton("icons/coin").Size(290, 140).Right(34).Bind(FIELD(upBtn)).Bind(FIELD(upNumberTxt)),
        Box()
            .Size(290, 170)
            .Right(34)
            .Bind(FIELD(maxObj))
            .Children({
                Icon("icons/crown", 104).Top(0),
                Caption("UI_MaxLevel", Style::heading).Bottom(0).Width(290).Bind(FIELD(maxTxt)),
            }),
    });
}

Node PowerUpPanel::Layout() {
    // A card is 197 high, so rows are 12 apart, the same gap that the columns have. The plate ends
    // 286 above the bottom and the details are 270 high, which leaves 16 between them.
    constexpr float rowHeight = 209;
    return Page(Title("Hall_PowerUps"), FIELD(closeBtn),
                {
                    Box()
                        .Size(1000, 1570)
                        .Children({
                            Plate()
                                .Fill(0, 0, 0, 286)
                                .Children({
                                    Caption("PowerUp_Hint", Style::body.Sized(32).Left())
                                        .Top(44)
                                        .Height(116)
                                        .FillWidth(56, 400),
                                    TextButton("PowerUp_Refund", Face::rose, "icons/reroll")
                                        .Size(330, 116)
                                        .TopRight(44, 46)
                                        .Bind(FIELD(refreshBtn)),
                                    List(Make<PowerUpVeItem>(), rowHeight, Vertical, 8)
                                        .Fill(16, 178, 16, 36)
                                        .Bind(FIELD(list))
                                        .Children({ScrollThumb()}),
                                }),
                            Details().Bottom(0).Height(270).FillWidth(),
                        }),
                    Make<PowerUpAction>(),
                });
}

}  // namespace Ember::Game::UINS
