/*
 * Opens one page that combines month cards and a piggy bank, refreshing both from their own data
 * on opening.
 */
#include "ui/rewards/month_cards/IOSPanel.h"

#include "ui/rewards/month_cards/MonthCardItem.h"
#include "ui/rewards/piggy_bank/PiggyBankBlock.h"

namespace Ember::Game::UINS {

void IOSPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::Nono);
}

void IOSPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::Fade, isLast);
    for (const auto& item : monthCardItems) item->SetData();
    piggyBank->SetData();
    // Comes last because the new texts and rewards can change the height that the content needs.
    for (const auto& fitter : contentSizeFitters) UIExtention::ContentSize(*fitter);
}

}  // namespace Ember::Game::UINS
