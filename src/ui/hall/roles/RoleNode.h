#pragma once

#include "core/data/GameDataCollection.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "ui/hall/develop/DevelopPage.h"

namespace Ember::Game::UINS {

class RolePanelAtrItem;

/// The role page: every role as a card, under the details of the one selected.
class RoleNode : public DevelopView {
public:
    static inline int SelectIndex = 0;

    /// Lists the roles from the top, with the first selected.
    void SetData();
    /// For a card that was pressed.
    void Select(int index);
    /// Selects that role and brings its card into sight. One that is not listed changes nothing.
    void SkipRole(const RoleData* roleData);
    /// Shows its details and sets the action button for it.
    void SetDesData(const RoleData& roleData);
    const RoleData& GetLoaclData() const { return *roleDatas.at(SelectIndex); }

    Node Layout() override;

protected:
    void Awake() override;

private:
    RecordList<RoleData> roleDatas;

    Handle<Image> icon;
    Handle<Label> roleNameTxt, roleDesTxt;
    Handle<RolePanelAtrItem> atrItem1, atrItem2, atrItem3;
    Handle<ListView> scroller;
};

}  // namespace Ember::Game::UINS
