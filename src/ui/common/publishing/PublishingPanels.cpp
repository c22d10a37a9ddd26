/*
 * Passes the publishing service's requests on to panels from the registry on the same object. The
 * quit panel is simply opened, while the others are fetched and given a callback or a text key.
 */
#include "ui/common/publishing/PublishingPanels.h"

#include "ui/common/publishing/AdvertOverlay.h"
#include "ui/common/publishing/QuitPanel.h"
#include "ui/common/save/SaveNoticePanel.h"
#include "ui/common/save/UnreadableSavePanel.h"

namespace Ember::Game::UINS {

void PublishingPanels::ShowAdvert(std::function<void(bool)> closed) {
    // Fetched and not opened here, because Show opens the card once it has stored the callback.
    Panels().GetUI<AdvertOverlay>()->Show(std::move(closed));
}

void PublishingPanels::ShowExitDialog() {
    Panels().OpenUI<QuitPanel>();
}

void PublishingPanels::ShowSaveFailure() {
    Panels().GetUI<SaveNoticePanel>()->Show("Save_WriteFailed");
}

void PublishingPanels::ShowSaveRestored() {
    Panels().GetUI<SaveNoticePanel>()->Show("Save_Restored");
}

void PublishingPanels::AskAboutUnreadableSave(std::function<void(bool)> chosen) {
    Panels().GetUI<UnreadableSavePanel>()->Ask(std::move(chosen));
}

}  // namespace Ember::Game::UINS
