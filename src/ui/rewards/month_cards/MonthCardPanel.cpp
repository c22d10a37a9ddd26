/*
 * Runs the month card window. Open first refreshes the cards and scrolls back to the start, then
 * has each card report its advert; Close reports them closed. SetData also decides which of the
 * two card groups is visible.
 */
#include "ui/rewards/month_cards/MonthCardPanel.h"

#include "ui/rewards/month_cards/MonthCardItem.h"

namespace Ember::Game::UINS {

void MonthCardPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void MonthCardPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::Fade, isLast);
    SetData();
    scrollRect->SetOffset(0);
    for (const auto& item : monthCardItems) item->ReportShown();
}

void MonthCardPanel::Close() {
    UIBase::Close();
    for (const auto& item : monthCardItems) item->ReportClosed();
}

void MonthCardPanel::SetData() {
    const bool holdsNewCard = MonthCardHelper::IsBuyMonthCard(MonthCardType::NewAdMonthCard) ||
                              MonthCardHelper::IsBuyMonthCard(MonthCardType::NewSpeedAgentCard);
    newCard->SetActive(holdsNewCard);
    oldCard->SetActive(!holdsNewCard);
    // Cards in the hidden group are filled too, so either group is up to date when it comes to be
    // shown.
    for (const auto& item : monthCardItems) item->SetData();
}

}  // namespace Ember::Game::UINS
