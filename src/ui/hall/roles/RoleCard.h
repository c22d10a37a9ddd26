#pragma once

#include "core/data/RoleData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

class RolePanelAtrItem;

/// What the role page's cards and the skins panel's have in common: the portrait, the bonuses, the red dot and the
/// frame. Cards follow `SelectRoleItem` and refill on `RefreshRolePanelItem`.
class RoleCard : public View {
public:
    void SetData(const RoleData* roleData, int listIndex);
    /// A flash, and two bands of light that cross the card.
    void BuyLight();

protected:
    void Awake() override;

    /// Shows what the kind of card has beyond the common part.
    virtual void Refill(bool isUnLock) = 0;
    virtual bool IsSelected() const = 0;
    void AnnounceSelected();

    /// The card, with its portrait that far from its top, its bonuses at that height, and `extras` over them.
    Node Frame(Vec2 size, float portraitTop, float bonusY, std::vector<Node> extras);

    const RoleData* data = nullptr;
    int index = 0;
    Handle<Button> bgBtn;
    Handle<Image> iconImg;

private:
    Handle<Image> iconBgImg;
    Handle<RolePanelAtrItem> attributeItemOne, attributeItemTwo, attributeItemThree;
    Handle<SceneObject> selectFrame, redPoint, sweepBg, sweepImg1, sweepImg2;
};

}  // namespace Ember::Game::UINS
