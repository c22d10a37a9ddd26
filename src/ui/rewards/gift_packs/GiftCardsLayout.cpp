/*
 * Lays out the three kinds of pack card round one shared row of goods. GoodsRow and the title bind
 * to fields of GiftCard, which is how ShowPack can fill a card without knowing its kind.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/gift_packs/GiftCards.h"

namespace Ember::Game::UINS {

using namespace Theme;

Node GiftCard::GoodsRow() {
    // Sets how many goods a card can show, since ShowPack loops over the slots bound here.
    constexpr int slots = 5;
    std::vector<Node> goods;
    goods.reserve(slots);
    for (int i = 0; i < slots; ++i) goods.push_back(Make<GiftItem>(124.f).Bind(FIELD(giftItems)));
    return Row(10).Children(std::move(goods));
}

// clang-format off

Node PermanentGiftItem::Layout() {
    // The gift picture ends at 26 + 130 = 156 from the left, so the title and the goods start at
    // 170.
    return GoldCard().Size(860, 250).Children({
        Icon("icons/gift", 130).Left(26),
        Text("", Style::heading.Left()).Top(24).FillWidth(170, 32).Bind(FIELD(title)),
        GoodsRow().BottomLeft(170, 30),
    });
}

Node LimitGfitItem::Layout() {
    return GoldCard().Size(716, 740).Children({
        Box().Size(250, 250).Top(136).Children({
            Rays(440, Palette::gold.WithAlpha(0.6f)),
            Icon("icons/gift_limited", 230).Then(AutoClip(Motion::Wiggle())),
        }),
        Text("", Style::heading.Sized(56)).Top(32).FillWidth(36, 36).Bind(FIELD(title)),
        GoodsRow().Bottom(160),
        Picture("ui/pill").Size(560, 80).Bottom(44).Children({
            Icon("icons/clock", 84).Left(-10),
            Text("", Style::label.Sized(40)).Fill(84, 4, 32, 4).Bind(FIELD(timeTxt)),
        }),
    });
}

Node ShopGiftItem::Layout() {
    return GoldCard().Size(716, 290).Children({
        Text("", Style::heading.Left()).Top(24).FillWidth(36, 190).Bind(FIELD(title)),
        Picture("ui/badge").Size(150, 64).TopRight(26, 22).Bind(FIELD(giftOffObj)).Children({
            Text("", Style::label.Sized(38)).Fill(12, 6, 12, 8).Bind(FIELD(giftOffTxt)),
        }),
        GoodsRow().Top(98),
        Text("", Style::body.Sized(28)).Bottom(20).Height(42).FillWidth(36, 36).Bind(FIELD(buyNumberTxt)),
    });
}

// clang-format on

}  // namespace Ember::Game::UINS
