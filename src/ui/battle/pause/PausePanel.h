#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "progression/OwnedItems.h"

namespace Ember::Game::UINS {

class HallAttributeItem;
class ItemRow;

/// The hero's stats and items, and the ways on: back to the run, to the settings, or out of the run.
class PausePanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    /// Leaves the last contents while there is no hero.
    void SetData();
    void RefreshTopbuff(const OwnedItems& buffList);
    void OnSettingBtn();

    Node Stats();

    Handle<Image> roleImg;
    std::vector<Handle<HallAttributeItem>> arributeArray;
    Handle<ItemRow> weaponParent;
    Handle<ItemRow> skillParent;
    Handle<Button> settingBtn;
    Handle<Button> returnBtn;
    Handle<Button> continueBtn;
};

}  // namespace Ember::Game::UINS
