/*
 * Lays out the waiting screen as an overlay, with turning rays behind an advert icon and a caption
 * below them.
 */
#include "ui/common/Theme.h"
#include "ui/common/publishing/AdLoadingPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node AdLoadingPanel::Layout() {
    return Overlay({
        Rays(420, Palette::teal).Centre(0, 80),
        Icon("icons/advert", 160).Centre(0, 80),
        Caption("Advert_Loading").Centre(0, -170).Width(900),
    });
}

}  // namespace Ember::Game::UINS
