/*
 * Builds a question box of 900 by 600, with the teal button bound to login and the gold one to
 * begin.
 */
#include "ui/common/Theme.h"
#include "ui/common/save/SaveTipPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node SaveTipPanel::Layout() {
    return Question(Title("Save_Title"), {900, 600}, Caption("Save_LocalTip", Style::body),
                    TealButton("Save_Login").Bind(FIELD(login)), GoldButton("Save_PlayOn").Bind(FIELD(begin)));
}

}  // namespace Ember::Game::UINS
