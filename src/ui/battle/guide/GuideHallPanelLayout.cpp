/*
 * Builds the dark blocking mask, the hint bubble and the pointing hand, and binds them for the
 * panel to place.
 */
#include "ui/battle/guide/GuideHallPanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node GuideHallPanel::Layout() {
    // One above the order of 100 that the lifted target gets, so the hand stays in front of it.
    constexpr int aboveTheTarget = 101;
    return Box().Fill().Children({
        Solid(Palette::night.WithAlpha(0.75f)).Fill().Blocking().Bind(FIELD(obj)),
        Picture("ui/bubble")
            .Size(860, 170)
            .Bind(FIELD(bubble))
            .Children({
                Text("", Style::body.Sized(44).Colored(Palette::ink)).Fill(40, 22, 40, 26).Bind(FIELD(hintTxt)),
            }),
        Lifted(Box(), aboveTheTarget)
            .Bind(FIELD(hand))
            .Children({
                Picture("ui/hand").Pivot(0.3f, 0.88f).Then(AutoClip(Motion::Bob())),
            }),
    });
}

}  // namespace Ember::Game::UINS
