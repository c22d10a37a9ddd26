/*
 * Both buttons close the panel: login first starts a login whose callbacks do nothing, while begin
 * then sets tarnwellTipLocalSave. Open ignores the type it is given and shows a pop-up.
 */
#include "ui/common/save/SaveTipPanel.h"

#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"

namespace Ember::Game::UINS {

void SaveTipPanel::Awake() {
    UIExtention::AddListenler(login, [this] {
        AdAndPurchase::Login([] {}, [] {});
        Close();
    });
    UIExtention::AddListenler(begin, [this] {
        Close();
        AdAndPurchase::tarnwellTipLocalSave = true;
    });
}

void SaveTipPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUp, isLast);
}

}  // namespace Ember::Game::UINS
