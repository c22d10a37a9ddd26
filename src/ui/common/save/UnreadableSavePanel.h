#pragma once

#include <functional>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Neither the save nor its backup can be read: the player tries again or starts anew.
class UnreadableSavePanel : public UIBase {
public:
    /// Calls `chosen` once, when the panel has closed.
    void Ask(std::function<void(bool startAnew)> chosen);
    void CloseEvent() override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    void Choose(bool anew);

    std::function<void(bool)> onChosen;
    bool startAnew = false;
    Handle<Button> retryBtn;
    Handle<Button> startAnewBtn;
};

}  // namespace Ember::Game::UINS
