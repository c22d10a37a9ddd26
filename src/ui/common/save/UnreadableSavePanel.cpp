/*
 * Keeps the answer in startAnew until CloseEvent passes it on, so a panel closed without a button
 * press answers false.
 */
#include "ui/common/save/UnreadableSavePanel.h"

#include "core/panels/UIExtention.h"

namespace Ember::Game::UINS {

void UnreadableSavePanel::Awake() {
    UIExtention::AddListenler(retryBtn, [this] { Choose(false); });
    UIExtention::AddListenler(startAnewBtn, [this] { Choose(true); });
}

void UnreadableSavePanel::Ask(std::function<void(bool)> chosen) {
    onChosen = std::move(chosen);
    startAnew = false;
    Open(ShowType::PopUpMask, false);
}

void UnreadableSavePanel::Choose(bool anew) {
    startAnew = anew;
    Close();
}

void UnreadableSavePanel::CloseEvent() {
    UIBase::CloseEvent();
    // Emptied before the call, so that a callback which asks again keeps its new one.
    if (const auto chosen = std::exchange(onChosen, {})) chosen(startAnew);
}

}  // namespace Ember::Game::UINS
