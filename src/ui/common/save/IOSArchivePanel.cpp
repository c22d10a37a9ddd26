/*
 * Gives both save buttons an empty handler, and only when isRun is set before Start.
 */
#include "ui/common/save/IOSArchivePanel.h"

#include "core/panels/UIExtention.h"

namespace Ember::Game::UINS {

void IOSArchivePanel::Start() {
    if (!isRun) return;
    UIExtention::AddListenler(useLocalBtn, {});
    UIExtention::AddListenler(useRemoteBtn, {});
}

}  // namespace Ember::Game::UINS
