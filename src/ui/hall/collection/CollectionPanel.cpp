/*
 * Shows the book as a list with the details of one entry above it. Opening resets the selection
 * and reloads the records; after that, a cell's CollectionInfo event brings the index whose
 * details are to be drawn. Closing goes back to the hall's main tab.
 */
#include "ui/hall/collection/CollectionPanel.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "progression/character/CollectionBook.h"
#include "ui/common/Theme.h"
#include "ui/hall/HallNavigation.h"
#include "ui/hall/collection/CollectionItem.h"

namespace Ember::Game::UINS {

void CollectionPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
    CollectionVeItem::Feed(*scroller, collectionDatas, "CollectionVeItem");
    EventManager::AddEvent<int>(EventType::CollectionInfo, *this, [this](int index) {
        SetCollectioninfoData(index);
        Theme::Motion::Punch(collectionIconImg).Play(*this);
    });
}

void CollectionPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
    // The index is static and outlives a showing, so it is reset before SetData uses it for the
    // details.
    SelectIndex = 0;
    SetData();
}

void CollectionPanel::Close() {
    UIBase::Close();
    HallFrame().OnMainBtn();
}

void CollectionPanel::SetData() {
    collectionDatas = CollectionBook::InShownOrder();
    // The list counts rows, not entries: at four to a row, ten entries need three.
    scroller->Reload(CollectionVeItem::RowsFor(collectionDatas.size()));
    const auto found =
        std::ranges::count_if(collectionDatas, [](auto* entry) { return CollectionBook::IsUnlocked(*entry); });
    progressTxt->SetText(
        Strings::Get("Book_Progress", static_cast<int>(found), static_cast<int>(collectionDatas.size())));
    // An empty book has no entry 0 to look up.
    if (!collectionDatas.empty()) SetCollectioninfoData(SelectIndex);
}

void CollectionPanel::SetCollectioninfoData(int index) {
    const HandbookData& entry = *collectionDatas.at(index);
    const bool unlocked = CollectionBook::IsUnlocked(entry);
    CollectionItem::Draw(entry, *collectionFrameImg, *collectionIconImg);
    collectionNameTxt->SetText(entry.itemData->GetName());
    // The name and description are filled in either way but stay hidden while the entry is locked.
    collectionNameTxt->SetActive(unlocked);
    collectionDesTxt->SetText(entry.itemData->GetDescription());
    collectionDesTxt->SetActive(unlocked);
    collectionIgnoresTxt->SetText(Strings::Get(unlocked ? "UI_Unlock_1" : "UI_Lock"));
    collectionIgnoresTxt->color = unlocked ? Theme::Palette::green : Theme::Palette::muted;
}

}  // namespace Ember::Game::UINS
