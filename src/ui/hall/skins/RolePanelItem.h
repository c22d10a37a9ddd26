/*
 * Extends RoleCard with a price and a button, filled through the Refill and IsSelected overrides,
 * and groups the cards in rows of three.
 */
#pragma once

#include "engine/ui/Label.h"
#include "ui/common/CellRow.h"
#include "ui/hall/roles/RoleCard.h"

namespace Ember::Game::UINS {

/// A card of the skins panel.
class RolePanelItem : public RoleCard {
public:
    Node Layout() override;

protected:
    void Awake() override;
    void Refill(bool isUnLock) override;
    bool IsSelected() const override;

private:
    void ShowPrice();
    void OnBgBtn();
    void OnApplyBtn();
    void Buy();

    Handle<Label> title, applayTxt, costTxt;
    Handle<Button> applayButton;
    Handle<Image> costIcon;
    Handle<SceneObject> lockImg, coseObj, useObj;
};

class RolePanelVeItem : public CellRow<RolePanelItem, 3> {
public:
    // Cards 292 wide at a pitch of 306 leave a gap of 14.
    RolePanelVeItem() : CellRow("rolePanelItems", 306) {}
};

}  // namespace Ember::Game::UINS
