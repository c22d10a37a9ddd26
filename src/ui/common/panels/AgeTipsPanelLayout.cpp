/*
 * Lays out the age notice as a titled pop-up and binds the confirm button to the field that the
 * panel's Awake listens to.
 */
#include "ui/common/Theme.h"
#include "ui/common/panels/AgeTipsPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node AgeTipsPanel::Layout() {
    return PopUp(Title("Age_Title"), {920, 1040},
                 {
                     Picture("brand/age_rating").Top(10),
                     Inset().Fill(0, 236, 0, 160).Children({Caption("Age_Text", Style::body.Left()).Fill(36)}),
                     GoldButton("UI_Confirm").Bottom(0).Bind(FIELD(confirmBtn)),
                 });
}

}  // namespace Ember::Game::UINS
