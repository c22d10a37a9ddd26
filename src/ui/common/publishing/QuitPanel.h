#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Asks whether to leave the game.
class QuitPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Button> quitBtn;
    Handle<Button> cancelBtn;
};

}  // namespace Ember::Game::UINS
