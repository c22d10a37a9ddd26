#pragma once

#include <string>

#include "ui/common/CellRow.h"
#include "ui/hall/roles/RoleCard.h"

namespace Ember::Game::UINS {

/// A card of the role page.
class NewRoleItem : public RoleCard {
public:
    /// For analytics: the name of the locked role that is being looked at, or empty.
    static inline std::string RoleId;

    Node Layout() override;

protected:
    void Awake() override;
    void Refill(bool isUnLock) override;
    bool IsSelected() const override;

private:
    void OnBgBtn();
    void TrackSelection() const;

    Handle<SceneObject> handImg, lockImg;
};

class NewRoleVeItem : public CellRow<NewRoleItem, 3> {
public:
    NewRoleVeItem() : CellRow("mNewRoleItems", 306) {}
};

}  // namespace Ember::Game::UINS
