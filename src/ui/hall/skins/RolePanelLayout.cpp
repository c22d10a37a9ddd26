/*
 * Lays out the role shop: a title, a framed list of card rows and the description under it.
 */
#include "ui/common/Theme.h"
#include "ui/hall/skins/RolePanel.h"
#include "ui/hall/skins/RolePanelItem.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node RolePanel::Layout() {
    // A row pitch of 419 leaves 15 between cards 404 high.
    return PopUp(Title("Role_SkinsTitle").Bind(FIELD(titleTxt)), {1030, 1240}, FIELD(closeBtn),
                 {
                     Inset().Top(0).Size(950, 872).Children({
                         List(Make<RolePanelVeItem>(), 419, Vertical, 10).Fill(6).Bind(FIELD(Scroller)),
                     }),
                     Text("", Style::body).Bottom(8).Size(880, 190).Bind(FIELD(desTxt)),
                 });
}

}  // namespace Ember::Game::UINS
