#pragma once

#include "core/data/HallRecords.h"
#include "ui/common/CellRow.h"

namespace Ember::Game::UINS {

/// An entry of the collection book. One that is locked cannot be selected.
class CollectionItem : public View {
public:
    /// Puts the entry's frame and picture, or the lock, into a slot.
    static void Draw(const HandbookData& entry, Image& slot, Image& icon);

    void SetData(const HandbookData* entry, int index);
    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBtn();
    void OnBtnEvent(const CollectionItem* pressed);

    int Index = 0;
    bool isUnlock = false;

    Handle<Button> Btn;
    Handle<Image> iconImg, frameImg;
};

class CollectionVeItem : public CellRow<CollectionItem, 4> {
public:
    CollectionVeItem() : CellRow("CollectionItemArray", 176) {}
};

}  // namespace Ember::Game::UINS
