#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// The gift edition's teaser for a random role. Both its buttons close it.
class AfricaRandomRolePanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Button> confirmBtn, closeBtn;
};

}  // namespace Ember::Game::UINS
