#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// The gift edition's bonus during a run: half a minute unharmed with all experience drawn in, and a free revive.
class AfricaAbsourbPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void Accept();

    Handle<Button> confirmBtn, closeBtn;
};

}  // namespace Ember::Game::UINS
