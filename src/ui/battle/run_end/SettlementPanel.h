#pragma once

#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

/// The run's record.
class SettlementPanel : public UIBase {
public:
    int gold = 0;
    int time = 0;
    int level = 0;
    uint64_t killEnemy = 0;

    void Open(ShowType type, bool isLast) override;

    Node Layout() override;
};

}  // namespace Ember::Game::UINS
