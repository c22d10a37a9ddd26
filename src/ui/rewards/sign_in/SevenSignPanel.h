#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

class SevenSignPanelItem;

/// A new player's first week: a card for each day, of which one can be claimed a day.
class SevenSignPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    void SetData();

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Label> title;
    Handle<Label> hintTxt;
    std::vector<Handle<SevenSignPanelItem>> sevenSignList;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
