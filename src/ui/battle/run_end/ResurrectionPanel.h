#pragma once

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// The hero has fallen with a revive left, and rises once this has faded away.
class ResurrectionPanel : public UIBase {
public:
    /// Does nothing while it is shown, which it is until the end of its closing clip.
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    void CloseEvent() override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Animator> lightImg;
    Handle<Label> desTxt;
    Handle<Button> comfirmBtn;
};

}  // namespace Ember::Game::UINS
