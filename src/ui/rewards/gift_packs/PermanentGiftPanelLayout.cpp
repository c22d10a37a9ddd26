/*
 * Builds the pop-up with its three cards and works out how high the plate must be for the cards
 * shown.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/gift_packs/GiftCards.h"
#include "ui/rewards/gift_packs/PermanentGiftPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

Vec2 PlateSize(size_t cards) {
    // A card's height of 250 plus the column's gap of 20. Two cards give a plate 690 high, three
    // give 960.
    constexpr float cardPitch = 270;
    return {980, 150 + cardPitch * static_cast<float>(cards)};
}

}  // namespace

void PermanentGiftPanel::FitPlateTo(size_t cards) {
    // The close button sits on the plate's corner.
    closeBtn->Owner().Parent()->Get<RectTransform>()->SetSize(PlateSize(cards));
}

Node PermanentGiftPanel::Layout() {
    // Cards start hidden, and SetData shows those that get a pack.
    const auto card = [this] { return Make<PermanentGiftItem>().Hidden().Bind(FIELD(permanentGiftItems)); };
    return PopUp(Title("UI_PermanentGfitTile"), PlateSize(3), FIELD(closeBtn),
                 {Column(20, Alignment::centre).Size(860, 800).Children({card(), card(), card()})});
}

}  // namespace Ember::Game::UINS
