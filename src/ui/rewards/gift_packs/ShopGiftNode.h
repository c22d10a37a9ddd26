#pragma once

#include <vector>

#include "engine/ui/Node.h"
#include "progression/rewards/GiftPacks.h"

namespace Ember::Game::UINS {

class Pager;
class ShopGiftItem;

/// The shop's carousel of packs, under its heading.
class ShopGiftNode : public View {
public:
    /// Back to the first page.
    void Init();
    void SetData(const UIHelper::GiftList& list);

    Node Layout() override;

private:
    Handle<Pager> pager;
    std::vector<Handle<ShopGiftItem>> giftList;
};

}  // namespace Ember::Game::UINS
