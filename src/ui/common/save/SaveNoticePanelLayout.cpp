/*
 * Lays out the strip 300 below the top; its text starts at 170, clear of the warning icon, which
 * ends at 36 + 110 = 146.
 */
#include "ui/common/Theme.h"
#include "ui/common/save/SaveNoticePanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node SaveNoticePanel::Layout() {
    return GoldCard()
        .Size(1000, 220)
        .Top(300)
        .Blocking()
        .Children({
            Icon("icons/warning", 110).Left(36),
            Text("", Style::body.Left()).Fill(170, 28, 80, 28).Bind(FIELD(noticeTxt)),
            CloseButton().TopRight(-20, -28).Bind(FIELD(closeBtn)),
        })
        .Then(PanelClips());
}

}  // namespace Ember::Game::UINS
