/*
 * Puts a pager of limited-pack cards into a pop-up; the pitch of 820 against a card width of 716
 * leaves 104 between neighbours.
 */
#include "ui/common/Pager.h"
#include "ui/common/Theme.h"
#include "ui/rewards/gift_packs/GiftCards.h"
#include "ui/rewards/gift_packs/LimitGiftPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node LimitGiftPanel::Layout() {
    constexpr float pitch = 820;
    return PopUp(Title("Gift_Limited"), {1000, 960}, FIELD(closeBtn),
                 {Make<Pager>(Make<LimitGfitItem>(), pitch).Fill().Bind(FIELD(pager))});
}

}  // namespace Ember::Game::UINS
