/*
 * Lays out the advert card and binds the label, bar and button that the panel's code drives.
 */
#include "ui/common/Theme.h"
#include "ui/common/publishing/AdvertOverlay.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node AdvertOverlay::Layout() {
    // The content is 1220 - 148 = 1072 high. The picture ends at 570, the text at 920, and the
    // skip button, 128 high, starts at 944, so little room is left for more.
    return PopUp(Title("Advert_Title"), {920, 1220},
                 {
                     Masked(Inset().Top(10).Height(560).FillWidth())
                         .Children({
                             Rays(900, Palette::gold.WithAlpha(0.5f)),
                             Picture("chests/gold_closed").Then(AutoClip(Motion::Wiggle())),
                         }),
                     Text("", Style::banner).Top(580).Bind(FIELD(countdownTxt)),
                     Bar().Top(726).FillWidth(40, 40).Children({BarFill(Palette::gold).Bind(FIELD(progressImg))}),
                     Caption("Advert_Text", Style::body).Top(790).Height(130).FillWidth(20, 20),
                     PlumButton("Advert_Skip").Bottom(0).Width(560).Bind(FIELD(skipBtn)),
                 });
}

}  // namespace Ember::Game::UINS
