#pragma once

#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

/// The hero is about to rise again.
class ResurrectionPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;

    Node Layout() override;
};

}  // namespace Ember::Game::UINS
