/*
 * Lays out the splash and records its opening animation as the clip "OpenInit", which PlayInitAnim
 * plays by that name.
 */
#include "ui/common/Theme.h"
#include "ui/launch/InitPanel.h"

namespace Ember::Game::SaveNS {

using namespace Theme;

Node InitPanel::Layout() {
    // The scenery settles over two seconds, as long as WaitComplate waits. The age rating appears
    // at 0.7 and is opaque at 1.1.
    Tween dawn = Tween::Fade("Curtain", {1, 0}, 0.6f)
                     .With(Tween::Scale("Scenery", {1.08f, 1}, 2))
                     .With(Motion::PopIn("quibLogoImg", 0.3f))
                     .With(Tween::Show("ageImg").After(0.7f))
                     .With(Tween::Fade("ageImg", {0, 1}, 0.4f).After(0.7f));
    return Box()
        .Fill()
        .Children({
            Backdrop("backgrounds/splash").Named("Scenery"),
            Picture("brand/logo_cn").Centre(0, 420).Bind(FIELD(quibLogoImg)),
            Picture("brand/age_rating").BottomLeft(48, 48).Bind(FIELD(ageImg)),
            Solid(Palette::night).Named("Curtain").Fill(),
        })
        .Then(Clip("OpenInit", std::move(dawn)))
        .Bind(FIELD(anim));
}

}  // namespace Ember::Game::SaveNS
