/*
 * Fills one card from either of two sources: an item level or currency, or a number of equipment
 * pieces. Each SetData overload writes the same widgets and sets `isEquip`, which decides whether
 * a tap reaches `onInspect`. Both also set the description's layout and the new mark, which the
 * other may have left differently.
 */
#include "ui/common/CareItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/ItemData.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "progression/EquipChests.h"
#include "ui/common/RewardIcon.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

std::string_view ItemFrame(const ItemData* item) {
    if (!item) return "ui/slot_gold";
    return item->isWeapon ? "ui/slot_teal" : "ui/slot_rose";
}

void CareItem::Awake() {
    UIExtention::AddListenler(
        bgImg, [this] { OnBgBtn(); }, ButtonSound::Nono);
}

void CareItem::OnBgBtn() {
    // Equipment leaves `itemData` and `isGold` as an earlier fill set them, so they must not be
    // passed on for it. For currency the item passed is null.
    if (!isEquip && onInspect) onInspect(itemData, isGold);
}

void CareItem::SetData(const ItemData* item, bool paysGold, int gold, bool isNew) {
    itemData = item;
    isGold = paysGold;
    isEquip = false;

    // Serves only as a key by which RewardSprite and RewardName find the currency's looks; with an
    // item it goes unused.
    const Reward currency{.rewardType = isGold ? RewardType::Coin : RewardType::Diamond};
    frameImg->SetSprite(ItemFrame(item));
    iconImg->sprite = item ? item->sprite : RewardSprite(currency);
    // Only an item above level 1 reads as a level-up; level 1 and currency share the other title.
    titleTxt->SetText(Strings::Get(item && item->Level > 1 ? "UI_LevelUp" : "UI_Get"));
    desTxt->SetText(item ? item->GetName() : fmt::format("{} X{}", RewardName(currency), gold));
    ShowDescription(true);
    lvTxt->SetText(item ? Strings::Get("UI_Level", item->Level) : std::to_string(gold));
    newTxt->SetActive(isNew);
}

void CareItem::SetData(const EquipData& equipData, int number) {
    isEquip = true;
    const auto& tiers = UIHelper::equipFrameNumber;
    // The position in the table picks the sprite: a number equal to the first entry gives index 0
    // and so "ui/slot_tier1".
    if (const auto tier = std::ranges::find(tiers, number); tier != tiers.end())
        frameImg->SetSprite(fmt::format("ui/slot_tier{}", tier - tiers.begin() + 1));
    iconImg->sprite = equipData.sprite;
    titleTxt->SetText(equipData.GetName());
    ShowDescription(false);
    lvTxt->SetText(fmt::format("×{}", number));
    newTxt->SetActive(false);
}

/// Without one, the number moves down into the room that is left.
void CareItem::ShowDescription(bool shown) {
    desTxt->SetActive(shown);
    lvTxt->Owner().localPosition.y = shown ? 0 : -36;
    lvTxt->Owner().localScale = Vec3(shown ? 1 : 1.35f);
}

Node CareItem::Layout() {
    return Box()
        .Size(size.x, size.y)
        .Children({
            Clickable(GoldCard().Fill())
                .Bind(FIELD(bgImg))
                .Children({
                    Text("", Style::heading.Sized(40)).Top(24).Height(56).FillWidth(26, 26).Bind(FIELD(titleTxt)),
                    Slot(172).Top(82).Bind(FIELD(frameImg)).Children({SlotIcon().Bind(FIELD(iconImg))}),
                    Text("", Style::label.Sized(44)).Top(246).Size(240, 64).Bind(FIELD(lvTxt)),
                    Text("", Style::body.Sized(36).Colored(Palette::cream))
                        .Bottom(24)
                        .Height(78)
                        .FillWidth(22, 22)
                        .Bind(FIELD(desTxt)),
                    Badge("UI_NewMark").Hidden().Bind(FIELD(newTxt)),
                }),
        });
}

}  // namespace Ember::Game::UINS
