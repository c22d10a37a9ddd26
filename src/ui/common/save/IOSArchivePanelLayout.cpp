/*
 * Stacks the two save choices in a column on a blocking plate, each button 560 wide within the
 * plate's 700.
 */
#include "ui/common/Theme.h"
#include "ui/common/save/IOSArchivePanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node IOSArchivePanel::Layout() {
    return Plate().Size(700, 420).Blocking().Children({Column(28).Children({
        GoldButton("Save_UseLocal").Width(560).Bind(FIELD(useLocalBtn)),
        TealButton("Save_UseCloud").Width(560).Bind(FIELD(useRemoteBtn)),
    })});
}

}  // namespace Ember::Game::UINS
