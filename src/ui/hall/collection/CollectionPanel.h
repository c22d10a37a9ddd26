#pragma once

#include "core/data/GameDataCollection.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"

namespace Ember::Game::UINS {

/// The collection book: every weapon and item, those not yet met in a run under a lock. Only the hall's bottom bar,
/// which this edition hides, leads to it.
class CollectionPanel : public UIBase {
public:
    static inline int SelectIndex = 0;

    void Open(ShowType type, bool isLast) override;
    void Close() override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetData();
    void SetCollectioninfoData(int index);

    RecordList<HandbookData> collectionDatas;

    Handle<Button> closeBtn;
    Handle<ListView> scroller;
    Handle<Image> collectionFrameImg, collectionIconImg;
    Handle<Label> collectionNameTxt, collectionDesTxt, collectionIgnoresTxt, progressTxt;
};

}  // namespace Ember::Game::UINS
