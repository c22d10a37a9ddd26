/*
 * Builds the odds pop-up: a heading, a scrolling list and a note below it. Heading and rows pass
 * their cells through the same column helper, and both sit 12 in from the sides, so the columns
 * line up. The labels start empty and are filled row by row from BoxOpenDesPanel.cpp.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/shop/BoxOpenDesPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

// Used both for the row itself and for the list's spacing, which must agree.
constexpr float rowHeight = 82;

/// The three columns, for the heading and for every row.
Node TableRow(Node name, Node pieces, Node chance) {
    // The name starts at 104, clear of the row's icon, which ends at 22 + 68 = 90. From the right,
    // the chance covers 36 to 226 and the pieces begin at 236.
    return Box().Fill().Children({
        std::move(name).Width(340).Left(104),
        std::move(pieces).Width(140).Right(236),
        std::move(chance).Width(190).Right(36),
    });
}

}  // namespace

Node BoxOpenDesPanelItem::Layout() {
    constexpr TextStyle cell = Style::label.Sized(36);
    // clang-format off
    return Box().Height(rowHeight).FillWidth().Children({
        Picture("ui/white_round").Tint(Palette::muted.WithAlpha(0.1f)).Fill(6, 0, 20, 0).Bind(FIELD(stripe)),
        Icon("", 68).Left(22).Bind(FIELD(iconImg)),
        TableRow(Text("", cell.Left()).Bind(FIELD(nameTxt)),
                 Text("", cell).Bind(FIELD(numberTxt)),
                 Text("", cell.Right()).Bind(FIELD(proTxt))),
    });
    // clang-format on
}

Node BoxOpenDesPanel::Layout() {
    constexpr TextStyle head = Style::small.Colored(Palette::gold);
    // clang-format off
    return PopUp(Title("Odds_Title"), {940, 1240}, FIELD(closeBtn), {
        Box().Top(0).Height(64).FillWidth(12, 12).Children({
            TableRow(Caption("Odds_Equipment", head.Left()), Caption("Odds_Pieces", head), Caption("Odds_Chance", head.Right())),
        }),
        Inset().Fill(0, 68, 0, 104).Children({
            List(Make<BoxOpenDesPanelItem>(), rowHeight).Fill(12).Bind(FIELD(scrollor)).Children({ScrollThumb()}),
        }),
        Caption("Odds_Note", Style::note.Sized(30)).Bottom(0).Height(92).FillWidth(12, 12),
    });
    // clang-format on
}

}  // namespace Ember::Game::UINS
