#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Asks before the run is given up from the pause menu.
class ReturnConfrimPanel : public UIBase {
public:
    void Open(ShowType, bool isLast) override { UIBase::Open(ShowType::PopUpMask, isLast); }

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnConfirmBtn();

    Handle<Button> confirmBtn;
    Handle<Button> cancelBtn;
};

}  // namespace Ember::Game::UINS
