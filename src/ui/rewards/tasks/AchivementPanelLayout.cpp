/*
 * Builds the page's widget tree and binds its widgets to the panel's fields. The bar begins at
 * 156, clear of the icon, which ends at 52 + 88 = 140, and the list starts below both.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/tasks/AchiveObj.h"
#include "ui/rewards/tasks/AchivementPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node AchivementPanel::Layout() {
    return Page(Title("Tasks_Achievements"), FIELD(closeBtn),
                {Plate().Fill().Blocking().Children({
                    Icon("icons/achievement", 88).TopLeft(52, 36),
                    Bar().Top(56).FillWidth(156, 56).Children({
                        BarFill(Palette::gold).Bind(FIELD(proImg)),
                        BarText().Bind(FIELD(proTxt)),
                    }),
                    Make<AchiveObj>().Fill(32, 136, 32, 32).Bind(FIELD(achiveObj)),
                })});
}

}  // namespace Ember::Game::UINS
