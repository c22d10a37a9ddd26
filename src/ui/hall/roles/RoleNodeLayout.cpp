/*
 * Builds the role page from portrait, texts, three bonus pills and the card list, binding each
 * part that changes to a field of RoleNode.
 */
#include "ui/common/Theme.h"
#include "ui/hall/roles/NewRoleItem.h"
#include "ui/hall/roles/RoleNode.h"
#include "ui/hall/roles/RolePanelAtrItem.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node RoleNode::Layout() {
    const auto bonus = [] { return Make<RolePanelAtrItem>(RolePanelAtrItem::Form::Named); };
    // Places are fixed by hand: the pills end at 232 + 88 = 320 and the list starts at 328, so a
    // taller block must push down what follows.
    return Box().Children({
        Icon("", 208).TopLeft(8, 4).Bind(FIELD(icon)),
        Text("", Style::heading.Sized(56).Left()).TopLeft(244, 4).Size(330, 76).Bind(FIELD(roleNameTxt)),
        Caption("Role_BonusHint", Style::note.Sized(28).Right()).TopRight(8, 4).Size(350, 76),
        Text("", Style::body.Sized(36).Left().Top()).TopLeft(244, 88).Size(690, 136).Bind(FIELD(roleDesTxt)),
        Row(16, Alignment::left)
            .Top(232)
            .Size(DevelopPage::width, 88)
            .Children({bonus().Bind(FIELD(atrItem1)), bonus().Bind(FIELD(atrItem2)), bonus().Bind(FIELD(atrItem3))}),
        DevelopPage::ListBelow(328, List(Make<NewRoleVeItem>(), 285, Vertical, 8).Bind(FIELD(scroller))),
    });
}

}  // namespace Ember::Game::UINS
