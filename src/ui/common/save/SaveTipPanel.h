#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Offers a login, on a channel with accounts, before the player goes on with the save on this device.
class SaveTipPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Button> login;
    Handle<Button> begin;
};

}  // namespace Ember::Game::UINS
