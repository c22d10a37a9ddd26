/*
 * Shows one offered card, either an item or gold, and passes presses on to whoever set `onClick`.
 * `SetupData` keeps a copy of the card and sets the widgets from it, so a node can be dealt again
 * and again. The advert mark and the diamond price are put on afterwards by separate calls, as
 * each new deal clears them.
 */
#include "ui/battle/level_up/BattleUILevelUpSelectionNode.h"

#include "core/panels/ItemPool.h"
#include "core/panels/UIExtention.h"
#include "core/save/SaveManager.h"
#include "localization/Strings.h"
#include "ui/common/CareItem.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

// `onClick` is looked up at the press, so it may be set after this runs, but it must be set before
// the first press: calling an empty `std::function` throws.
void BattleUILevelUpSelectionNode::Awake() {
    UIExtention::AddListenler(selectButton, [this] { onClick(); });
}

void BattleUILevelUpSelectionNode::SetupData(const OfferCard& offered) {
    card = offered;
    card.item ? SetItem(*card.item) : SetGold();
    bgImg->SetSprite(card.isNew || card.isLuck ? "ui/card_gold" : "ui/card");
    // A gold card doesn't get the mark, even with `isNew` set.
    newMark->SetActive(card.item && card.isNew);
    luckImg->SetActive(card.isLuck);
    ShowStars();
    SetAd(false);
    SetISAfricaDimond(false);
}

void BattleUILevelUpSelectionNode::SetItem(const ItemData& item) {
    icon->sprite = item.sprite;
    nameText->SetText(item.GetName());
    descriptionText->SetText(item.GetDescription());
}

void BattleUILevelUpSelectionNode::SetGold() {
    icon->SetSprite("icons/coin_pile");
    nameText->SetText(Strings::Get("UI_Gold"));
    descriptionText->SetNumber(card.Gold());
}

/// One for each level of the item: lit for those held, throbbing for those that the card adds.
void BattleUILevelUpSelectionNode::ShowStars() {
    // For a card that raises an item from level 2 to 3 of 5, `held` is 2, `reached` 3 and `levels`
    // 5: stars 1 and 2 are lit, 3 is lit and throbs, 4 and 5 are dark. Without an item `levels` is
    // 0, so no star is shown.
    const int held = card.replace ? card.replace->Level : 0;
    const int reached = card.item ? card.item->Level : 0;
    int levels = reached;
    for (const ItemData* next = card.item ? card.item->nextItem : nullptr; next; next = next->nextItem) ++levels;

    const Tween throb =
        Tween::Scale("", {1, 1.35f}, 0.45f).Eased(Ease::InOutSine).Loop(Tween::forever, Tween::Repeat::Yoyo);
    UIHelper::SetPool(stars, levels, *starParent, Icon("icons/star", 42).Then(Clip("Gained", throb)));
    for (int level = 1; const Handle<Image>& star : stars) {
        star->SetSprite(level <= reached ? "icons/star" : "icons/star_dark");
        // Set on each star, lit or not, because a pooled one may still be throbbing from the last
        // card.
        star->Owner().Get<Animator>()->Play(level > held && level <= reached ? "Gained" : Animator::none);
        ++level;
    }
}

void BattleUILevelUpSelectionNode::SetISAfricaDimond(bool africaIsDimonds) {
    frameImg->SetSprite(africaIsDimonds ? "ui/slot_tier3" : ItemFrame(card.item));
    dimondsObj->SetActive(africaIsDimonds);
    // Compared when the card is set: with a price of 10, 9 diamonds turn it red and 10 leave it
    // cream.
    dimondsNumberTxt->color = SaveNS::PlayerData().diamonds >= diamondPrice ? Palette::cream : Palette::red;
}

Node BattleUILevelUpSelectionNode::Layout() {
    // The slot ends at 32 + 180 = 212, which leaves 28 before the text.
    constexpr float textLeft = 240;
    return Box().Size(980, 244).Children({
        Clickable(Card().Fill())
            .Bind(FIELD(selectButton))
            .Bind(FIELD(bgImg))
            .Children({
                Slot(180).Left(32).Bind(FIELD(frameImg)).Children({SlotIcon().Bind(FIELD(icon))}),
                Text("", Style::heading.Left()).TopLeft(textLeft, 30).Size(460, 64).Bind(FIELD(nameText)),
                Row(2, Alignment::right).TopRight(40, 48).Size(230, 42).Bind(FIELD(starParent)),
                Text("", Style::body.Sized(38).Left()).Fill(textLeft, 96, 36, 26).Bind(FIELD(descriptionText)),
                Badge("UI_NewMark").Bind(FIELD(newMark)),
                Icon("items/clover", 100)
                    .Pivot(0.5f, 0.5f)
                    .Centre(-446, 86)
                    .Then(AutoClip(Motion::Wiggle()))
                    .Bind(FIELD(luckImg)),
                Icon("icons/advert", 72).BottomLeft(16, 12).Bind(FIELD(adImg)),
                Box()
                    .BottomRight(0, 12)
                    .Size(160, 64)
                    .Bind(FIELD(dimondsObj))
                    .Children({
                        Icon("icons/diamond", 56).Left(0),
                        Text(std::to_string(diamondPrice), Style::label.Left())
                            .Fill(64, 0, 0, 0)
                            .Bind(FIELD(dimondsNumberTxt)),
                    }),
            }),
    });
}

}  // namespace Ember::Game::UINS
