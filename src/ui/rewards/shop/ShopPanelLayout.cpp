/*
 * Lays out the shop's scrolling column and the cards in it. Gift packs come first, then the
 * chests, the diamond advert and the gold offers. The panel collects its cards in vectors as they
 * are bound, and ShopBox picks one of two layouts by its type. Texts left empty here are written
 * by the SetData methods.
 */
#include "ui/common/Theme.h"
#include "ui/rewards/gift_packs/ShopGiftNode.h"
#include "ui/rewards/shop/ShopBox.h"
#include "ui/rewards/shop/ShopPanel.h"
#include "ui/rewards/shop/ShopPanelItem.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

// Width shared by every shelf: the cards of a row and the gaps between them add up to it.
constexpr float shelfWidth = 888;
constexpr float gap = 18;

}  // namespace

Node ShopPanel::Layout() {
    using enum ShopBox::BoxType;
    // The number is a price for the two chests but a payout for the diamond card; ShopBox shows
    // either as "x" and the number.
    const auto box = [this](ShopBox::BoxType type, int diamonds) {
        return Make<ShopBox>(type, diamonds).Bind(FIELD(shopBoxArray));
    };
    std::vector<Node> goldCards;
    for (size_t i = 0; i < Shop::goldOffers.size(); ++i) {
        // Cards are made in the order of the offers, because ShopPanel::SetData matches them by
        // index.
        goldCards.push_back(Make<ShopPanelItem>().Bind(FIELD(goldItemArray)));
    }

    // clang-format off
    return PopUp(Title("Shop_Title"), {1010, 1540}, FIELD(closeBtn), {
        Scroller(Column(12).Children({
            Make<ShopGiftNode>().Hidden().Bind(FIELD(shopGiftNode)),
            SectionHeading("Shop_Chests"),
            Row(gap).Children({box(silverBox, Shop::silverChestPrice), box(goldBox, Shop::goldChestPrice)}),
            box(tenGoldBox, Shop::diamondsPerAdvert),
            SectionHeading("UI_Gold"),
            Row(gap).Children(std::move(goldCards)),
        })).Fill().Bind(FIELD(scroller)).Children({ScrollThumb()}),
    });
    // clang-format on
}

Node ShopBox::Layout() {
    // The same test guards Awake and SetData, so those touch the chest-only labels and buttons
    // just where this choice has bound them.
    return SellsChest() ? ChestCard() : DiamondCard();
}

Node ShopBox::ChestCard() {
    const bool isGold = Chest() == EquipChest::Gold;
    const Color shine = isGold ? Palette::gold : Palette::sky;
    const auto markFollowsRemoveAd = [](AdvertButton& advert) { advert.followsRemoveAd = true; };

    // clang-format off
    return (isGold ? GoldCard() : Card()).Size((shelfWidth - gap) / 2, 640).Children({
        Box().Size(250, 250).Top(66).Children({
            Rays(330, shine.WithAlpha(0.45f)),
            Icon(isGold ? "chests/gold_closed" : "chests/silver_closed", 250).Then(AutoClip(Motion::Bob("", 8))),
        }),
        Caption(isGold ? "UI_GoldChest" : "UI_SilverChest", Style::heading.Sized(44)).Top(22).FillWidth(72, 72),
        Caption(isGold ? "Shop_GoldDraws" : "Shop_SilverDraws", Style::small).Top(304).FillWidth(24, 24),
        Clickable(Icon("icons/info", 64)).TopRight(14, 16).Bind(FIELD(desBtn)),
        Column(6, Alignment::centre).Size(350, 218).Bottom(64).Children({
            PriceButton("icons/diamond", isGold ? Face::gold : Face::plum).Size(350, 106)
                .Bind(FIELD(buyBtn)).Bind(FIELD(priceText)),
            AdButton("", BehaviourTrack::Mall_SilverChestBtn).Size(350, 106).With<AdvertButton>(markFollowsRemoveAd)
                .Bind(FIELD(adBtn)).Bind(FIELD(adTxt)),
        }),
        Text("", Style::body.Sized(28)).Bottom(22).Height(40).FillWidth(24, 24).Bind(FIELD(adHaveTime)),
    });
    // clang-format on
}

// The advert button is bound as adBtn and as buyBtn, since watching is the only way to pay here.
// Its label is fixed because this card has no quota or countdown to show.
Node ShopBox::DiamondCard() {
    // clang-format off
    return Card().Size(shelfWidth, 160).Children({
        Box().Size(140, 140).Left(26).Children({Glow(190, Palette::sky.WithAlpha(0.5f)), Icon("icons/diamond_sack", 124)}),
        Caption("UI_Dimonds", Style::heading.Sized(40).Colored(Palette::sky).Left()).Size(330, 52).TopLeft(184, 24),
        Text("", Style::label.Sized(50).Left()).Size(330, 62).BottomLeft(184, 22).Bind(FIELD(priceText)),
        AdButton("UI_Free", BehaviourTrack::Mall_DiamondBtn_250).Size(350, 106).Right(42)
            .Bind(FIELD(adBtn)).Bind(FIELD(buyBtn)),
    });
    // clang-format on
}

Node ShopPanelItem::Layout() {
    // clang-format off
    return Card().Size((shelfWidth - 2 * gap) / 3, 392).Children({
        Caption("UI_Gold", Style::small.Colored(Palette::lilac)).Top(20).FillWidth(24, 24).Bind(FIELD(nameTxt)),
        Box().Size(140, 140).Top(62).Children({
            Glow(220, Palette::gold.WithAlpha(0.4f)),
            Icon("", 136).Bind(FIELD(iconImg)),
        }),
        Text("", Style::heading).Top(198).FillWidth(24, 24).Bind(FIELD(getNumberTxt)),
        PriceButton("icons/diamond", Face::plum).Size(236, 106).Bottom(22)
            .Bind(FIELD(buyBtn)).Bind(FIELD(buyNumberTxt)),
    });
    // clang-format on
}

}  // namespace Ember::Game::UINS
