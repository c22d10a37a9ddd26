/*
 * Opens the notice as a pop-up and then puts the key's text in its label; closeBtn dismisses it.
 */
#include "ui/common/save/SaveNoticePanel.h"

#include "core/panels/UIExtention.h"
#include "localization/Strings.h"

namespace Ember::Game::UINS {

void SaveNoticePanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void SaveNoticePanel::Show(std::string_view key) {
    Open(ShowType::PopUp, false);
    noticeTxt->SetText(Strings::Get(key));
}

}  // namespace Ember::Game::UINS
