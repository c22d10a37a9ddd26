/*
 * Feeds a list of packs into a pager under the shop's heading. Init and SetData are separate, so
 * new data can arrive without a jump back to the first page.
 */
#include "ui/rewards/gift_packs/ShopGiftNode.h"

#include "ui/common/Pager.h"
#include "ui/common/Theme.h"
#include "ui/rewards/gift_packs/GiftCards.h"

namespace Ember::Game::UINS {

void ShopGiftNode::Init() {
    pager->JumpTo(0);
}

void ShopGiftNode::SetData(const UIHelper::GiftList& list) {
    pager->SetPages(giftList, list.size());
    for (size_t i = 0; i < list.size(); ++i) giftList[i]->SetData(list[i]);
}

Node ShopGiftNode::Layout() {
    // Leaves 119 between neighbouring cards, which are 716 wide.
    constexpr float pitch = 835;
    // clang-format off
    return Box().Size(900, 424).Children({
        Theme::SectionHeading("Shop_Gifts").Top(0).FillWidth(),
        Make<Pager>(Make<ShopGiftItem>(), pitch).Fill(0, 76, 0, 0).Bind(FIELD(pager)),
    });
    // clang-format on
}

}  // namespace Ember::Game::UINS
