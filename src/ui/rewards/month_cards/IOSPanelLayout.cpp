/*
 * Builds a pop-up with one scrolling column that holds two month cards and the piggy bank, each
 * part under its own heading. The column is bound as a size fitter so that Open can fit it again
 * after filling its children.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/month_cards/IOSPanel.h"
#include "ui/rewards/month_cards/MonthCardItem.h"
#include "ui/rewards/piggy_bank/PiggyBankBlock.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node IOSPanel::Layout() {
    // The card gets its type when it is made, and binding adds it to the list that Open goes
    // through, so a further card needs just one more call below.
    const auto card = [this](MonthCardType type) { return Make<MonthCardItem>(type).Bind(FIELD(monthCardItems)); };
    return PopUp(Title("Hall_Offers"), {1000, 1700}, FIELD(closeBtn),
                 {Scroller(Column(20)
                               .Bind(FIELD(contentSizeFitters))
                               .Children({
                                   SectionHeading("MonthCard_Title"),
                                   card(MonthCardType::AgentCar),
                                   card(MonthCardType::SpeedCar),
                                   SectionHeading("Piggy_Title"),
                                   Make<PiggyBankBlock>().Bind(FIELD(piggyBank)),
                               }))
                      .Fill()
                      .Children({ScrollThumb()})});
}

}  // namespace Ember::Game::UINS
