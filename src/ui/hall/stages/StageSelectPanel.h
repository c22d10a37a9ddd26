#pragma once

#include "core/data/DesignRecord.h"
#include "core/data/RecordIndex.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace Ember::Game::UINS {

/// The list of stages, from which a run starts. It opens on the first.
class StageSelectPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    void OpenEvent() override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void Select(int index);
    void OnStartBtn();

    RecordList<MapData> mapDatas;
    int selectItemIndex = 0;

    Handle<Image> previewImg;
    Handle<Label> previewTxt;
    Handle<ListView> list;
    Handle<Button> startBtn;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
