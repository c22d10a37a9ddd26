/*
 * Finds the screen that a view belongs to, and builds the well around a page's list.
 */
#include "ui/hall/develop/DevelopPage.h"

#include "ui/common/Theme.h"
#include "ui/hall/develop/RoleDevelopPanel.h"

namespace Ember::Game::UINS {

RoleDevelopPanel& DevelopView::Screen() const {
    return *Owner().GetInParents<RoleDevelopPanel>();
}

Node DevelopPage::ListBelow(float details, Node list) {
    // Details of 540 put the well's top at 552.
    return Theme::Inset().Fill(0, details + 12, 0, 0).Children({std::move(list).Fill(6)});
}

}  // namespace Ember::Game::UINS
