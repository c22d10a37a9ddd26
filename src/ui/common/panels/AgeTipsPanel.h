#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Says whom the game is suitable for.
class AgeTipsPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Button> confirmBtn;
};

}  // namespace Ember::Game::UINS
