/*
 * Lays out the battle pass window, its level rows and the single rewards in them. The window's
 * track captions and the rows' columns use the same trackOffset, which keeps each caption above
 * its column. BattlePassItem::height sets the list's row height as well as the backgrounds and the
 * rail inside a row, so a change to it carries through all of them.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/pass/BattlePassItem.h"
#include "ui/rewards/pass/BattlePassPanel.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;
using BattlePassHelper::Track;

/// From the rail to the middle of either track.
constexpr float trackOffset = 250;
// The rail's length is derived from this size, so that it ends at the edges of the badges.
constexpr float levelBadgeSize = 96;

// The x is the column's offset from the middle of the row. The height is 262 - 14 = 248, which
// leaves a gap between the backgrounds of neighbouring rows.
Node TrackBackground(float x, Color color) {
    return Picture("ui/white_round").Centre(x).Size(360, BattlePassItem::height - 14).Tint(color.WithAlpha(0.22f));
}

}  // namespace

// The list is inset by 456 at the top, just below the track captions, whose box ends at 390 + 60 =
// 450. The 148 at the bottom leaves room for the two buttons. Moving the captions or the buttons
// means adjusting these insets as well.
Node BattlePassPanel::Layout() {
    return PopUp(Title("Pass_Title"), {1010, 1740}, FIELD(returnBtn),
                 {
                     Picture("offers/pass_banner")
                         .Top(-8)
                         .Size(912, 304)
                         .Children({
                             Picture("ui/pill").TopLeft(24, 24).Size(340, 64).Children({
                                 Amount("icons/clock", Style::small).Fill(0, 0, 20, 0).Bind(FIELD(RemainTime)),
                             }),
                             Bar().Bottom(44).FillWidth(140, 400).Children({
                                 BarFill(Palette::sky).Bind(FIELD(expProImg)),
                                 BarText().Bind(FIELD(expProTxt)),
                             }),
                             Slot(124, "ui/slot_gold")
                                 .BottomLeft(28, 20)
                                 .Children({
                                     Text("", Style::title).Fill(10).Bind(FIELD(levelTxt)),
                                 }),
                         }),
                     Caption("Pass_Hint", Style::note).Top(300).Height(84).FillWidth(),
                     Caption("Pass_Free", Style::label.Colored(Palette::sky)).Top(390, -trackOffset),
                     Box()
                         .Top(390, trackOffset)
                         .Size(400, 60)
                         .Children({
                             Caption("Pass_Upgraded", Style::label.Colored(Palette::gold)).Bind(FIELD(upTrackTxt)),
                         }),
                     Inset()
                         .Fill(0, 456, 0, 148)
                         .Children({
                             List(Make<BattlePassItem>(), BattlePassItem::height, Vertical, 8)
                                 .Fill(8)
                                 .Children({ScrollThumb()})
                                 .Bind(FIELD(scrollor)),
                         }),
                     Row(32).Bottom(0).Children({
                         GoldButton("Pass_ClaimAll").Width(420).Bind(FIELD(oneKeyGetBtn)),
                         AdButton("Pass_Unlock", BehaviourTrack::BattlePass_UnlockBtn).Width(420).Bind(FIELD(buyBtn)),
                     }),
                 });
}

// The rail is centred half a row, 131, away from the badge, on the border with the row above. Its
// length of 262 - 96 = 166 leaves out half a badge at either end. The rewards are 340 wide and
// centred 250 from the middle, so they begin at 250 - 170 = 80, clear of the badge, which reaches
// 48. Each reward gets its track here, once, through its constructor; SetData later passes only
// the reward and the level.
Node BattlePassItem::Layout() {
    return Box().Height(height).FillWidth().Children({
        TrackBackground(-trackOffset, Palette::sky).Bind(FIELD(blueBg)),
        TrackBackground(trackOffset, Palette::rose).Bind(FIELD(violetBg)),
        // It leads down from the badge of the row above to this one's.
        Solid(Palette::night)
            .Centre(0, height / 2)
            .Size(28, height - levelBadgeSize)
            .Bind(FIELD(rail))
            .Children({
                Filled("ui/white", Image::Fill::Vertical)
                    .Fill(6, 0, 6, 0)
                    .Tint(Palette::gold)
                    .With<Image>([](Image& image) { image.fillReversed = true; })
                    .Bind(FIELD(levelPro)),
            }),
        Slot(levelBadgeSize).Bind(FIELD(levelImg)).Children({Text("", Style::label).Fill(8).Bind(FIELD(levelTxt))}),
        Make<BattlePassRewardItem>(Track::Normal).Centre(-trackOffset).Bind(FIELD(nomalReward)),
        Make<BattlePassRewardItem>(Track::Upgraded).Centre(trackOffset).Bind(FIELD(upReward)),
    });
}

// The whole box takes the touch, but it has no picture of its own, so the button is given the
// icon's frame as its target image. That last step reads both bgBtn and icon, so it must stay
// after the bindings that fill them.
Node BattlePassRewardItem::Layout() {
    return Box().Size(340, 230).Children({
        Clickable(Box().Fill())
            .Bind(FIELD(bgBtn))
            .Children({
                Make<RewardIcon>(156.f)
                    .Top(14)
                    .Bind(FIELD(icon))
                    .Children({
                        SelectFrame().Then(AutoClip(Motion::Blink())).Bind(FIELD(lightFrame)),
                        Icon("icons/lock", 64).TopRight(-22, -12).Bind(FIELD(lockImg)),
                    }),
                Text("", Style::small).Bottom(4).FillWidth().Bind(FIELD(nameTxt)),
            })
            .Then([this](SceneObject&) { bgBtn->targetImage = icon->frameImg; }),
    });
}

}  // namespace Ember::Game::UINS
