/*
 * Lays out the talent choice and its cards, and fits the window to the number of talents. Layout
 * gives the pop-up its height without cards; FitWindow, which SetData calls on every opening once
 * the list is known, adds the room for them. The list scrolls when there are more than fit.
 */
#include <algorithm>

#include "ui/battle/talent/ChooseWeaponsPanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

// The height that one card takes up in the list, larger than the card's own 206.
constexpr float cellSize = 226.7f;
constexpr Vec2 emptyWindow{1000, 420};
/// The card that is cut off tells that the list goes on.
constexpr float mostCellsInSight = 4.6f;

}  // namespace

Node ChooseWeaponsPanel::Layout() {
    return PopUp(Title("Talent_Title"), emptyWindow,
                 {
                     Caption("Talent_Hint", Style::note.Sized(36)).Top(0).Height(56).FillWidth(),
                     Inset()
                         .Fill(0, 72, 0, 164)
                         .Children({
                             List(Make<ChooseWeaponsItem>(), cellSize, Vertical, 12)
                                 .Fill(6)
                                 .Bind(FIELD(scroller))
                                 .Children({ScrollThumb()}),
                         }),
                     GoldButton("Talent_Go").Size(480, 136).Bottom(0).Bind(FIELD(confirmBtn)),
                 });
}

void ChooseWeaponsPanel::FitWindow() {
    // Three talents give 420 + 680.1 + 1 = 1101.1. From five on the limit of 4.6 applies, and the
    // height stays at about 1463.8.
    const float cells = std::min(static_cast<float>(talentDatas.size()), mostCellsInSight);
    // The size is worked out from emptyWindow rather than the present size, so repeated openings
    // don't make the window grow. The lookup goes by name and needs a node called Window below
    // this panel.
    Owner().Find("Window")->Get<RectTransform>()->SetSize(emptyWindow + Vec2(0, cells * cellSize + 1));
}

Node ChooseWeaponsItem::Layout() {
    // The texts keep 200 free on the left, where the icon reaches to 182, and 130 on the right,
    // where the slots take 28 + 82 = 110. The Chosen clip, played by OnBtnEvent, finds its target
    // by the name talentImg, so a renamed field needs the string changed too.
    return Clickable(Card())
        .Size(848, 206)
        .Bind(FIELD(bgBtn))
        .Children({
            Glow(230, Palette::gold.WithAlpha(0.35f)).Left(-12),
            Icon("", 156).Left(104).Pivot(0.5f, 0.5f).Bind(FIELD(talentImg)),
            Text("", Style::heading.Left()).Fill(200, 18, 130, 126).Bind(FIELD(titleTxt)),
            Text("", Style::body.Sized(33).Left().Top()).Fill(200, 84, 130, 20).Bind(FIELD(desTxt)),
            Column(4).Right(28).Children({
                Slot(82, "ui/slot_teal").Children({SlotIcon().Bind(FIELD(weaponIconImg))}),
                Slot(82, "ui/slot_rose").Children({SlotIcon().Bind(FIELD(skillIconImg))}),
            }),
            Picture("ui/white_round")
                .Fill(6)
                .Tint(Palette::night.WithAlpha(0.7f))
                .Hidden()
                .Bind(FIELD(maskImg))
                .Children({
                    Icon("icons/lock", 96).Centre(0, 26),
                    Caption("Talent_Locked", Style::small).Bottom(20),
                }),
            SelectFrame().Bind(FIELD(frameImg)),
        })
        .Then(Clip("Chosen", Motion::Punch("talentImg")));
}

}  // namespace Ember::Game::UINS
