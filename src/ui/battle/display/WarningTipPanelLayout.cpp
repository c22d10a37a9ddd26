/*
 * Builds the banner's band and words and the three clips that bring them in, pulse them and take
 * them away.
 */
#include "ui/battle/display/WarningTipPanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

// Both icons bind to warningImage, so Announce changes them together. The words take 0.4 seconds
// to arrive and the band 0.2, so WaringOpenEnd runs at 0.4.
Node WarningTipPanel::Layout() {
    return Box()
        .Centre(0, 390)
        .Height(180)
        .FillWidth()
        .Children({
            Picture("ui/warning_band").Named("Band").Fill().Tint(Colors::white.WithAlpha(0.85f)),
            Box().Named("Words").Size(900, 140).Children({
                Icon("icons/warning", 116).Left(40).Bind(FIELD(warningImage)),
                Caption("UI_Warning", Style::label.Sized(92)).Size(560, 130).Bind(FIELD(WaringTxt)),
                Icon("icons/warning", 116).Right(40).Bind(FIELD(warningImage)),
            }),
        })
        .Then(Clip("Open", Tween::ScaleY("Band", {0, 1}, 0.2f)
                               .With(Tween::MoveX("Words", {1200, 0}, 0.4f).Eased(Ease::OutBack))
                               .Then([this] { WaringOpenEnd(); })))
        .Then(Clip("ScaleChange", Tween::Scale("Words", {1, 1.08f, 1}, 0.5f).Loop()))
        .Then(Clip("Close", Tween::MoveX("Words", -1200, 0.25f).With(Tween::ScaleY("Band", 0, 0.3f)).Then([this] {
            // Runs once the band is flat at 0.3 seconds, later than the words, which are gone at
            // 0.25.
            WaringCloseEndEvent();
        })))
        .Bind(FIELD(warningAnim));
}

}  // namespace Ember::Game::UINS
