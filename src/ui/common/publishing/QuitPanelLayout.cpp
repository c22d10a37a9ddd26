/*
 * Builds a question box of 900 by 560, with the rose button bound to quitBtn and the gold one to
 * cancelBtn.
 */
#include "ui/common/Theme.h"
#include "ui/common/publishing/QuitPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node QuitPanel::Layout() {
    return Question(Title("Quit_Title"), {900, 560}, Caption("Quit_Text", Style::body.Sized(44)),
                    TextButton("Quit_Leave", Face::rose).Bind(FIELD(quitBtn)),
                    GoldButton("Quit_Stay").Bind(FIELD(cancelBtn)));
}

}  // namespace Ember::Game::UINS
