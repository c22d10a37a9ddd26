#pragma once

#include "core/data/GameDataCollection.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"

namespace Ember::Game::UINS {

/// The roles as a shop, with a button to buy or use on every card. No button of this edition leads to it.
class RolePanel : public UIBase {
public:
    /// -1 for none.
    static inline int SelectIndex = -1;

    void Open(ShowType type, bool isLast) override;
    void Close() override;
    /// Sorts the roles anew, for the role page too, and refills the list: in place if `isReloadData`, else from the
    /// top.
    void SetData(bool isReloadData);

    Node Layout() override;

    Handle<Label> desTxt;

protected:
    void Awake() override;

private:
    RecordList<RoleData> roleDatas;

    Handle<Label> titleTxt;
    Handle<Button> closeBtn;
    Handle<ListView> Scroller;
};

}  // namespace Ember::Game::UINS
