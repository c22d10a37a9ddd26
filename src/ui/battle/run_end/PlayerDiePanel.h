#pragma once

#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

/// Victory or defeat. It pauses the run for good.
class PlayerDiePanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;
};

}  // namespace Ember::Game::UINS
