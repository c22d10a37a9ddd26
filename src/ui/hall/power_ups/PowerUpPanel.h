#pragma once

#include "core/data/DesignRecord.h"
#include "core/data/RecordIndex.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace Ember::Game::UINS {

class PowerUpItem;

/// Where power-ups are bought, a level at a time, and refunded all at once.
class PowerUpPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    void OpenEvent() override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    const PropertyData& Selected() const { return *allPropertyDatas.at(SelectItemIndex); }
    /// Null while it is out of sight.
    PowerUpItem* CellAt(int index) const;

    /// Draws the list and the details afresh; `isReloadData` keeps the list where it is.
    void SetData(bool isReloadData);
    void SetUpLevelBtnData(int index);
    void OnSelected(int index);
    void OnUpBtn();
    void OnRefreshBtn();

    Node Details();

    RecordList<PropertyData> allPropertyDatas;
    int SelectItemIndex = 0;

    Handle<ListView> list;
    Handle<Image> skillIcon;
    Handle<Label> skillNameTxt;
    Handle<Label> skillLevelTxt;
    Handle<Label> skillDesTxt;
    Handle<Button> upBtn;
    Handle<Label> upNumberTxt;
    Handle<SceneObject> maxObj;
    Handle<Label> maxTxt;
    Handle<Button> refreshBtn;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
