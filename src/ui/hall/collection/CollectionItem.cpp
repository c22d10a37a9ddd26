/*
 * Draws an entry of the book and handles its selection. A press on an unlocked cell is announced
 * to the listening cells, which show or hide their frames by comparing the sender with themselves.
 * The pressed cell then stores its index and passes it on for the details.
 */
#include "ui/hall/collection/CollectionItem.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "progression/character/CollectionBook.h"
#include "ui/common/CareItem.h"
#include "ui/common/Theme.h"
#include "ui/hall/collection/CollectionPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

void CollectionItem::Awake() {
    UIExtention::AddListenler(
        Btn, [this] { OnBtn(); }, ButtonSound::ComfirmSmall);
    EventManager::AddEvent<CollectionItem*>(EventType::CollectionItem, *this,
                                            [this](CollectionItem* pressed) { OnBtnEvent(pressed); });
}

void CollectionItem::Draw(const HandbookData& entry, Image& slot, Image& icon) {
    constexpr float lockAlpha = 0.45f;
    const bool unlocked = CollectionBook::IsUnlocked(entry);
    slot.SetSprite(unlocked ? ItemFrame(entry.itemData) : "ui/slot");
    // A locked entry gets a dimmed lock instead of its picture, so the icon does not give it away.
    icon.sprite = unlocked ? entry.itemData->sprite : Sprite::Get("icons/lock");
    icon.color.a = unlocked ? 1 : lockAlpha;
    icon.SetActive(icon.sprite != nullptr);
}

void CollectionItem::SetData(const HandbookData* entry, int index) {
    Index = index;
    isUnlock = CollectionBook::IsUnlocked(*entry);
    Draw(*entry, *Btn->targetImage, *iconImg);
    // Taken from the shared index, so a cell that is given another entry does not keep an old
    // frame.
    frameImg->SetActive(Index == CollectionPanel::SelectIndex);
}

void CollectionItem::OnBtn() {
    if (isUnlock) EventManager::Notice(EventType::CollectionItem, this);
}

void CollectionItem::OnBtnEvent(const CollectionItem* pressed) {
    frameImg->SetActive(pressed == this);
    // Past this point there is one cell, so the details are asked for once a press.
    if (pressed != this) return;
    CollectionPanel::SelectIndex = Index;
    EventManager::Notice(EventType::CollectionInfo, Index);
}

Node CollectionItem::Layout() {
    return Clickable(Slot(142))
        .Bind(FIELD(Btn))
        .Children({SlotIcon().Bind(FIELD(iconImg)), SelectFrame().Fill(-7).Bind(FIELD(frameImg))});
}

}  // namespace Ember::Game::UINS
