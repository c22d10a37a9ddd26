/*
 * Declares the widget trees of a tabbed page, of its two lists and of their rows. The page makes
 * both lists inside one plate, and each list makes its rows from a template. Bind ties a widget to
 * a field of the class being laid out, which is how the code that fills in texts, colours and
 * states reaches it. Many texts are therefore empty here.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/tasks/AchiveObj.h"
#include "ui/rewards/tasks/DailyObj.h"
#include "ui/rewards/tasks/DailyTaskPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

// Both lists fill the same plate, so the second starts hidden and ShowTab later keeps just one of
// them active. The plate starts 96 from the top to leave room for the tabs.
Node DailyTaskPanel::Layout() {
    return Page(Title("Tasks_Title"), FIELD(closeBtn),
                {
                    Row(16).Top(0).Children({
                        Tab("Tasks_Daily").Width(420).Bind(FIELD(TaskBtn)),
                        Tab("Tasks_Achievements").Width(420).Bind(FIELD(AchiveBtn)),
                    }),
                    Plate()
                        .Fill(0, 96, 0, 0)
                        .Children({
                            Make<DailyObj>().Fill(32).Then(AutoClip(Motion::RiseIn())).Bind(FIELD(dailyObj)),
                            Make<AchiveObj>().Fill(32).Then(AutoClip(Motion::RiseIn())).Hidden().Bind(FIELD(achiveObj)),
                        }),
                });
}

Node DailyObj::Layout() {
    // The space given to a row must be at least the height of the row's own box. That box is 212
    // high, which leaves 15.6 between neighbours. The list stops 56 above the bottom, as the hint
    // below it reaches up to 4 + 48 = 52.
    constexpr float rowHeight = 227.6f;
    return Box().Children({
        List(Make<DailyTaskItem>(), rowHeight, Vertical, 8).Fill(0, 0, 0, 56).Bind(FIELD(scrollor)),
        Caption("Tasks_Hint", Style::note).Bottom(4).Height(48).FillWidth(20, 20),
    });
}

Node DailyTaskItem::Layout() {
    // The right margin keeps the texts and the bar clear of two boxes. Counted from the right
    // edge, the reward icon covers 36 to 192 and the pass points 212 to 352, so 380 leaves 28
    // free. The claim badge has its pivot in its middle, and its offset of 114 is 36 + 156 / 2,
    // the centre line of the reward icon. Moving or resizing the icon means changing that offset
    // too.
    constexpr float left = 36, right = 380;
    return Box().Height(212).FillWidth(8, 8).Children({
        Clickable(Card().Fill())
            .Bind(FIELD(bgBtn))
            .Children({
                Text("", Style::heading.Sized(44).Left())
                    .Top(22)
                    .Height(58)
                    .FillWidth(left, right)
                    .Bind(FIELD(nameTxt)),
                Text("", Style::body.Sized(34).Left()).Top(80).Height(48).FillWidth(left, right).Bind(FIELD(desTxt)),
                Bar()
                    .Bottom(28)
                    .FillWidth(left, right)
                    .Children({
                        BarFill(Palette::gold).Bind(FIELD(proImg)),
                        BarText().Bind(FIELD(proTxt)),
                    }),
                Box().Right(212).Size(140, 156).Children({
                    Icon("icons/pass_exp", 96).Top(4),
                    Text("", Style::label.Sized(38)).Bottom(0).FillWidth().Bind(FIELD(battlePassRewardExp)),
                    Badge()
                        .Size(76, 48)
                        .TopRight(24, 16)
                        .Pivot(0.5f, 0.5f)
                        .Children({Text("×2", Style::small.Sized(28)).Fill(4, 0, 4, 4)})
                        .Bind(FIELD(battlePassDoubleImg)),
                }),
                Box().Right(36).Size(156, 156).Children({Make<RewardIcon>(156.f).Bind(FIELD(rewardIcon))}),
                Badge("Rewards_Claim")
                    .Width(150)
                    .TopRight(114, 26)
                    .Pivot(0.5f, 0.5f)
                    .Then(AutoClip(Motion::Pulse()))
                    .Bind(FIELD(claimTag)),
            }),
    });
}

Node AchiveObj::Layout() {
    // The detail box covers 8 to 308 from the bottom and the list ends at 300 + 24 = 324, so 16
    // stays free between them. The left margin of 260 clears the slot, which ends at 40 + 180 =
    // 220, and the status text under it, which ends at 20 + 220 = 240.
    constexpr float rowHeight = 130, detailHeight = 300, left = 260, right = 36;
    return Box().Children({
        List(Make<AchivementItem>(), rowHeight, Vertical, 8)
            .Fill(0, 0, 0, detailHeight + 24)
            .Children({ScrollThumb()})
            .Bind(FIELD(scrollor)),
        Inset()
            .Bottom(8)
            .Height(detailHeight)
            .FillWidth(8, 8)
            .Children({
                Slot(180, "ui/slot_gold").TopLeft(40, 32).Children({SlotIcon().Bind(FIELD(iconImg))}),
                Text("", Style::label.Sized(36)).BottomLeft(20, 26).Width(220).Bind(FIELD(statusTxt)),
                Text("", Style::body.Left()).Top(24).Height(130).FillWidth(left, right).Bind(FIELD(desTxt)),
                Divider().Top(152).FillWidth(left, right),
                Text("", Style::heading.Sized(38).Left().Wrapped())
                    .Bottom(20)
                    .Height(104)
                    .FillWidth(left, right)
                    .Bind(FIELD(rewardTxt)),
            }),
    });
}

// The box is 8 lower than the row height of 130 that the list uses, which makes the gap between
// rows. The text starts at 132, past the slot that ends at 112, and its right margin of 104 clears
// the tick, which reaches 28 + 64 = 92.
Node AchivementItem::Layout() {
    return Box().Height(122).FillWidth(12, 20).Children({
        Clickable(Card().Fill())
            .Bind(FIELD(bgBtn))
            .Children({
                Slot(92)
                    .Left(20)
                    .Bind(FIELD(iconBgImg))
                    .Children({
                        SlotIcon().Bind(FIELD(icon)),
                        Text("", Style::small.Sized(26)).Bottom(0).FillWidth(4, 4).Bind(FIELD(iconNumberTxt)),
                    }),
                Text("", Style::body.Sized(34).Left()).Fill(132, 14, 104, 14).Bind(FIELD(txtDes)),
                Icon("icons/check", 64).Right(28).Bind(FIELD(tickImg)),
                SelectFrame().Bind(FIELD(frameImg)),
            }),
    });
}

}  // namespace Ember::Game::UINS
