#pragma once

#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

/// Covers the game, and shuts out the back key, while a channel fetches an advert.
class AdLoadingPanel : public UIBase {
public:
    Node Layout() override;
};

}  // namespace Ember::Game::UINS
