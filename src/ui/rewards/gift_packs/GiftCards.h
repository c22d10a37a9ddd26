#pragma once

#include <vector>

#include "core/publishing/CouldGift.h"
#include "progression/Grants.h"
#include "ui/common/RewardIcon.h"

namespace Ember::Game::UINS {

/// One kind of goods in a pack.
class GiftItem : public RewardIcon {
public:
    using RewardIcon::RewardIcon;

    /// Goods that have no picture, or that the design data does not know, show as a wrapped gift.
    void SetData(GoodsType type, int id, int number);
};

/// What the cards of all three displays have: a pack's title and its first few goods.
class GiftCard : public View {
protected:
    void ShowPack(const TarnwellSDK::CouldGiftOne& pack);
    Node GoodsRow();

    Handle<Label> title;

private:
    std::vector<Handle<GiftItem>> giftItems;
};

class PermanentGiftItem : public GiftCard {
public:
    void SetData(const TarnwellSDK::CouldGiftOne& pack) { ShowPack(pack); }

    Node Layout() override;
};

/// With the time that the pack has left.
class LimitGfitItem : public GiftCard {
public:
    void SetData(const TarnwellSDK::CouldGiftOne& pack);
    /// False once the pack's time is up.
    bool SetTime(DateTime now);

    Node Layout() override;

private:
    TarnwellSDK::CouldGiftOne data;
    Handle<Label> timeTxt;
};

/// With the pack's value and how often it has been taken.
class ShopGiftItem : public GiftCard {
public:
    void SetData(const TarnwellSDK::CouldGiftOne& pack);

    Node Layout() override;

private:
    Handle<SceneObject> giftOffObj;
    Handle<Label> giftOffTxt, buyNumberTxt;
};

}  // namespace Ember::Game::UINS
