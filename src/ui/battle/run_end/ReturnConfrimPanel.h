#pragma once

#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

/// Asks before the run is given up.
class ReturnConfrimPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;
};

}  // namespace Ember::Game::UINS
