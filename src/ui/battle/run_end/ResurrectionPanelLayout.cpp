/*
 * Lays out the revive screen, with a badge of rays and hearts above the texts and the confirm
 * button. Of its parts only three are bound: the light streak, on which Open plays Gather and
 * Close plays Flare, the label that Open fills, and the button.
 */
#include "ui/battle/LightStreak.h"
#include "ui/battle/run_end/ResurrectionPanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node ResurrectionPanel::Layout() {
    // The streak and the title share the centre (0, -60), so they have to be moved together.
    return Overlay({
        Box()
            .Centre(0, 280)
            .Then(AutoClip(Motion::PopIn()))
            .Children({
                Rays(1100, Palette::gold.WithAlpha(0.8f)),
                Glow(760),
                Fountain("icons/heart", 8, {420, 420}),
                Icon("icons/revive", 340).Then(AutoClip(Motion::Pulse())),
            }),
        LightStreak(Palette::amber, 5).Centre(0, -60).Bind(FIELD(lightImg)),
        Caption("Revive_Title", Style::banner).Centre(0, -60).Size(960, 160),
        Caption("Revive_Text", Style::body.Sized(44)).Centre(0, -200).Size(900, 110),
        Row(12).Centre(0, -320).Children(
            {Icon("icons/revive", 64), Fitted(Text("", Style::label)).Bind(FIELD(desTxt))}),
        GoldButton("Revive_Confirm").Centre(0, -530).Size(520, 150).Bind(FIELD(comfirmBtn)),
    });
}

}  // namespace Ember::Game::UINS
