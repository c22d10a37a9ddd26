/*
 * Fills the pop-up that describes one chest card, either an item or a currency, and closes it on a
 * tap.
 */
#include "ui/battle/chest/ChestCardDesPanel.h"

#include "core/data/ItemData.h"
#include "core/panels/UIExtention.h"
#include "ui/common/CareItem.h"
#include "ui/common/RewardIcon.h"

namespace Ember::Game::UINS {

void ChestCardDesPanel::Awake() {
    UIExtention::AddListenler(
        maskBtn, [this] { Close(); }, ButtonSound::Nono, false);
}

void ChestCardDesPanel::SetData(const ItemData* itemData, bool isGold) {
    const Reward currency{.rewardType = isGold ? RewardType::Coin : RewardType::Diamond};
    // ItemFrame receives the null of a currency card as well, so it has to accept one. Such a card
    // repeats its name as the description.
    frameImg->SetSprite(ItemFrame(itemData));
    iconImg->sprite = itemData ? itemData->sprite : RewardSprite(currency);
    nameTxt->SetText(itemData ? itemData->GetName() : RewardName(currency));
    desTxt->SetText(itemData ? itemData->GetDescription() : RewardName(currency));
}

}  // namespace Ember::Game::UINS
