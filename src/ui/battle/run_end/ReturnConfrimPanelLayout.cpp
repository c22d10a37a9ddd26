/*
 * Lays out the question with its two answers, binding the leave button to confirmBtn and the stay
 * button to cancelBtn.
 */
#include "ui/battle/run_end/ReturnConfrimPanel.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node ReturnConfrimPanel::Layout() {
    return Question(Title("Return_Title"), {900, 600}, Caption("Return_Text", Style::body.Sized(44)),
                    TextButton("Return_Leave", Face::rose).Bind(FIELD(confirmBtn)),
                    GoldButton("Return_Stay").Bind(FIELD(cancelBtn)));
}

}  // namespace Ember::Game::UINS
