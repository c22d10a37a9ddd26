/*
 * Shows a PiggyBankBlock in a window. Open refreshes the block before it reports the adverts as
 * shown, Close reports them closed, and breaking the bank is left to the block.
 */
#include "ui/rewards/piggy_bank/PiggyBackPanel.h"

#include "ui/rewards/piggy_bank/PiggyBankBlock.h"

namespace Ember::Game::UINS {

void PiggyBackPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void PiggyBackPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
    bank->SetData();
    bank->ReportShown();
}

void PiggyBackPanel::Close() {
    UIBase::Close();
    bank->ReportClosed();
}

}  // namespace Ember::Game::UINS
