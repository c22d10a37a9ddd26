/*
 * Sets the warning icon above the caption, which starts at 170, just below the icon's end at 10 +
 * 150 = 160. The two buttons, 394 wide each, take the bottom corners.
 */
#include "ui/common/Theme.h"
#include "ui/common/save/UnreadableSavePanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node UnreadableSavePanel::Layout() {
    return PopUp(Title("Save_Title"), {920, 800},
                 {
                     Icon("icons/warning", 150).Top(10),
                     Caption("Save_Unreadable", Style::body).Fill(20, 170, 20, 150),
                     TextButton("Save_StartAnew", Face::rose).BottomLeft(0, 0).Width(394).Bind(FIELD(startAnewBtn)),
                     GoldButton("Save_Retry").BottomRight(0, 0).Width(394).Bind(FIELD(retryBtn)),
                 });
}

}  // namespace Ember::Game::UINS
