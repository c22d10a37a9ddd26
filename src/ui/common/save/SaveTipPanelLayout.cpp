#include "ui/common/Theme.h"
#include "ui/common/save/SaveTipPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node SaveTipPanel::Layout() {
    return PopUp(Title("Save_Title"), {900, 600},
                 {
                     Caption("Save_LocalTip", Style::body).Fill(20, 0, 20, 150),
                     TealButton("Save_Login").BottomLeft(0, 0).Width(384).Bind(FIELD(login)),
                     GoldButton("Save_PlayOn").BottomRight(0, 0).Width(384).Bind(FIELD(begin)),
                 });
}

}  // namespace Ember::Game::UINS
