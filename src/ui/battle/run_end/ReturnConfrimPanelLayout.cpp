#include "ui/battle/run_end/ReturnConfrimPanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node ReturnConfrimPanel::Layout() {
    return PopUp(Title("Return_Title"), {900, 600},
                 {
                     Caption("Return_Text", Style::body.Sized(44)).Fill(20, 0, 20, 150),
                     TextButton("Return_Leave", Face::rose).BottomLeft(0, 0).Width(384).Bind(FIELD(confirmBtn)),
                     GoldButton("Return_Stay").BottomRight(0, 0).Width(384).Bind(FIELD(cancelBtn)),
                 });
}

}  // namespace Ember::Game::UINS
