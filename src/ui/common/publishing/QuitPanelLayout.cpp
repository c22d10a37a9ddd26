#include "ui/common/Theme.h"
#include "ui/common/publishing/QuitPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node QuitPanel::Layout() {
    return PopUp(Title("Quit_Title"), {900, 560},
                 {
                     Caption("Quit_Text", Style::body.Sized(44)).Fill(20, 0, 20, 150),
                     TextButton("Quit_Leave", Face::rose).BottomLeft(0, 0).Width(384).Bind(FIELD(quitBtn)),
                     GoldButton("Quit_Stay").BottomRight(0, 0).Width(384).Bind(FIELD(cancelBtn)),
                 });
}

}  // namespace Ember::Game::UINS
