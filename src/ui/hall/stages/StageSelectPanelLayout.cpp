/*
 * Builds the stage page from the shared MapPage; the picture and its caption are bound so that
 * Select can change both.
 */
#include "ui/common/Theme.h"
#include "ui/hall/stages/MapPageLayout.h"
#include "ui/hall/stages/StageSelectItem.h"
#include "ui/hall/stages/StageSelectPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node StageSelectPanel::Layout() {
    // An item is 212 high, which leaves 16.5 between two of them. The list's height comes to 4.5 *
    // 228.5 = 1028.25.
    constexpr float cellHeight = 228.5f;
    // Half a cell in sight tells that the list goes on.
    constexpr float listHeight = 4.5f * cellHeight;
    return Page(
        Title("Stage_Title"), FIELD(closeBtn),
        {
            MapPage(Backdrop("stages/meadow").Bind(FIELD(previewImg)), Text("", Style::label).Bind(FIELD(previewTxt)),
                    List(Make<StageSelectItem>(), cellHeight, Vertical, 8).Bind(FIELD(list)), listHeight,
                    GoldButton("Stage_Start").Bind(FIELD(startBtn))),
        });
}

}  // namespace Ember::Game::UINS
