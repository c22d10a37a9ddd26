#include "ui/common/Theme.h"
#include "ui/rewards/gift_packs/GiftCards.h"
#include "ui/rewards/gift_packs/PermanentGiftPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node PermanentGiftPanel::Layout() {
    const auto card = [this] { return Make<PermanentGiftItem>().Hidden().Bind(FIELD(permanentGiftItems)); };
    return PopUp(Title("UI_PermanentGfitTile"), {980, 960}, FIELD(closeBtn),
                 {Column(20, Alignment::centre).Size(860, 800).Children({card(), card(), card()})});
}

}  // namespace Ember::Game::UINS
