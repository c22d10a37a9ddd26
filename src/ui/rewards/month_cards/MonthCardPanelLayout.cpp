/*
 * Lays out the month card window: a scroller holding two groups of cards, of which
 * MonthCardPanel::SetData shows one.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/month_cards/MonthCardItem.h"
#include "ui/rewards/month_cards/MonthCardPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node MonthCardPanel::Layout() {
    using enum MonthCardType;
    constexpr float gap = 20;
    // Each call makes a new card and adds it to monthCardItems. The list ends up with 3 + 2 + 3 =
    // 8 cards, because oldCards runs once for each group and the first three types therefore
    // appear twice, as separate widgets.
    const auto card = [this](MonthCardType type) { return Make<MonthCardItem>(type).Bind(FIELD(monthCardItems)); };
    // Both groups hold the first three, so that a new card never hides a reward that is still due.
    const auto oldCards = [&] { return std::vector{card(AgentCar), card(SpeedCar), card(AdMonthCar)}; };
    return PopUp(Title("MonthCard_Title"), {1000, 1570}, FIELD(closeBtn),
                 {Scroller(Column(gap).Children({
                               Column(gap).Children(oldCards()).Bind(FIELD(oldCard)),
                               Column(gap)
                                   .Children({card(NewAdMonthCard), card(NewSpeedAgentCard)})
                                   .Children(oldCards())
                                   .Bind(FIELD(newCard)),
                           }))
                      .Fill()
                      .Children({ScrollThumb()})
                      .Bind(FIELD(scrollRect))});
}

}  // namespace Ember::Game::UINS
