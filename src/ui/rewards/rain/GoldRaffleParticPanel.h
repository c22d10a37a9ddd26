#pragma once

#include <vector>

#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

class OnePartic;

enum class RainKind { Coins = 1, Diamonds, Mixed };

/// Coins and diamonds that fall across the screen, any number of bursts at once. It stops no touches.
class GoldRaffleParticPanel : public UIBase {
public:
    /// Starts a burst, whose coins grow with `multip` from 3 to 10. Open the panel first.
    void SetData(int multip, RainKind type);

    Node Layout() override { return Box().Fill(); }

protected:
    void OnDisable() override;

private:
    OnePartic& IdleBurst();

    std::vector<Handle<OnePartic>> particList;
};

/// Starts a burst on the persistent root.
void ShowRain(int multip, RainKind type);

}  // namespace Ember::Game::UINS
