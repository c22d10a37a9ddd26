#pragma once

#include <string_view>

#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// Tells of trouble with the save until it is dismissed. It may appear in the thick of a battle, so it is a strip that
/// leaves the rest of the screen in play.
class SaveNoticePanel : public UIBase {
public:
    /// Takes the place of a notice that is still showing.
    void Show(std::string_view key);
    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Label> noticeTxt;
    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS
