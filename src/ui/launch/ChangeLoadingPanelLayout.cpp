/*
 * Builds the cover as a black sheet that blocks touches. Glow, fireball and caption sit in one
 * box, notice, so that the panel can fade all three together beside the sheet.
 */
#include "ui/common/Theme.h"
#include "ui/launch/ChangeLoadingPanel.h"

namespace Ember {

using namespace Theme;

Node ChangeLoadingPanel::Layout() {
    return Solid(Colors::black)
        .Fill()
        .Blocking()
        .Bind(FIELD(bgImge))
        .Children({
            Box()
                .Bind(FIELD(notice))
                .Children({
                    Glow(520, Palette::amber.WithAlpha(0.35f)).Centre(0, 90).Then(AutoClip(Motion::Pulse())),
                    Icon("items/fireball", 200).Centre(0, 80).Then(AutoClip(Motion::Bob())),
                    Caption("Launch_Loading").Centre(0, -100).Width(800).Bind(FIELD(LoadingTxt)),
                }),
        });
}

}  // namespace Ember
