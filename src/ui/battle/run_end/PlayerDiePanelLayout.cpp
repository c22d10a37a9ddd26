/*
 * Lays out the victory and defeat screen. The emblem box holds both outcomes and the headline, so
 * that one clip moves them all aside when the cards come in. ShowResult then keeps either winGroup
 * or dieImg active. The names MakeRoom and Return must match those that ShowPage plays.
 */
#include "ui/battle/run_end/PlayerDiePanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node PlayerDiePanel::Layout() {
    // Shared by the victory group and the defeat picture, so that either one sits in the same
    // place above the headline.
    constexpr float badgeY = 180;
    // The headline shrinks from 2.6 times its size, and is fully visible after 0.15 of the 0.4
    // seconds.
    const Tween stamp =
        Tween::Scale("", {2.6f, 1}, 0.4f).Eased(Ease::OutBack).With(Tween::Fade("", {0, 1}, 0.15f)).After(0.3f);
    // The defeat picture bounces to its place while it turns, and stays tilted at -4.
    const Tween fall = Tween::MoveY("", {500, 0}, 0.7f).Eased(Ease::OutBounce).With(Tween::Rotate("", {8, -4}, 0.7f));

    // The row's gap is 1440 - 920 = 520, which sets the cards one cardPitch apart, the distance
    // ShowPage moves for each index.
    return Overlay(
        {
            Box()
                .Then(Clip("MakeRoom", Tween::MoveY("", 340, 0.25f).With(Tween::Scale("", 0.85f, 0.25f))))
                .Then(Clip("Return", Tween::MoveY("", 0, 0.25f).With(Tween::Scale("", 1, 0.25f))))
                .Bind(FIELD(emblem))
                .Children({
                    Box()
                        .Centre(0, badgeY)
                        .Then(AutoClip(Motion::PopIn()))
                        .Bind(FIELD(winGroup))
                        .Children({
                            Rays(1500, Palette::gold.WithAlpha(0.8f)),
                            Glow(1000),
                            Fountain("icons/star", 18, {560, 640}),
                            Picture("offers/victory").Size(880, 660),
                            Icon("", 300).Centre(0, -60).Bind(FIELD(roleImg)),
                        }),
                    Picture("offers/defeat").Size(880, 660).Centre(0, badgeY).Then(AutoClip(fall)).Bind(FIELD(dieImg)),
                    Text("", Style::banner.Sized(170))
                        .Centre(0, -240)
                        .Size(980, 230)
                        .Then(AutoClip(stamp))
                        .Bind(FIELD(gaomeOverTxt)),
                }),
            // The row starts at the middle of the screen, less half a card.
            Row(cardPitch - DieAchiveItem::size.x)
                .Centre(-DieAchiveItem::size.x / 2, -340)
                .Pivot(0, 0.5f)
                .Hidden()
                .Bind(FIELD(achivementParent)),
            Text("", Style::label).Centre(0, -760).Width(960).Then(AutoClip(Motion::Blink())).Bind(FIELD(cllickDesTxt)),
            TapArea().Bind(FIELD(bgBtn)),
        },
        0.86f);
}

}  // namespace Ember::Game::UINS
