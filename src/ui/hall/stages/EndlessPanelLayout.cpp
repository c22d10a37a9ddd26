/*
 * Builds the endless page from the shared MapPage, with EndlessPanelItem as the row of its list.
 */
#include "ui/common/Theme.h"
#include "ui/hall/stages/EndlessPanel.h"
#include "ui/hall/stages/EndlessPanelItem.h"
#include "ui/hall/stages/MapPageLayout.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node EndlessPanel::Layout() {
    constexpr float rowHeight = 128;
    // Comes to 928. MapPage insets the list by 8, which leaves 912: seven rows of 128 and 16 to
    // spare.
    constexpr float listHeight = 7 * rowHeight + 32;
    return Page(Title("Hall_Endless"), FIELD(closeBtn),
                {
                    MapPage(Backdrop("stages/endless"), Text("", Style::label).Bind(FIELD(bestTxt)),
                            List(Make<EndlessPanelItem>(), rowHeight, Vertical, 8).Bind(FIELD(list)), listHeight,
                            GoldButton().Bind(FIELD(startBtn)).Bind(FIELD(startTxt))),
                });
}

}  // namespace Ember::Game::UINS
