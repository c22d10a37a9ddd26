#pragma once

#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

/// A chest picked up in a run. It pauses the run while it is shown.
class OpenThreasureChest : public UIBase {
public:
    int tarnwellRank = 0;

    void ReduceTime(float timeDeltatime);
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;
};

}  // namespace Ember::Game::UINS
