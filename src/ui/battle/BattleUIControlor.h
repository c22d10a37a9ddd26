#pragma once

#include "core/panels/UIControlor.h"

namespace Ember::Game::UINS {

/// The battle scene's panel controller.
class BattleUIControlor : public UIControlorBase<BattleUIControlor> {
public:
    BattleUIControlor() { IsStartScene = false; }
};

}  // namespace Ember::Game::UINS
