#pragma once

#include "core/data/DesignRecord.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace Ember::Game::UINS {

/// The levels of endless mode, rising from the bottom, from which a run starts. It opens on the next one to clear.
class EndlessPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetData();
    void Select(int level);
    void OnStartBtn();

    const MapData* mapData = nullptr;
    int selectLevel = 1;

    Handle<Label> bestTxt;
    Handle<ListView> list;
    Handle<Button> startBtn;
    Handle<Label> startTxt;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
