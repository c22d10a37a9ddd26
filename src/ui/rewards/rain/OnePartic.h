#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "ui/rewards/rain/GoldRaffleParticPanel.h"

namespace Ember::Game::UINS {

/// One burst: pictures that wait above the screen and drop one after another. It hides when the last has fallen.
class OnePartic : public View {
public:
    /// Scales besides 1 to 4: each coin of its own size, and all of the largest.
    static constexpr int assorted = 5, jackpot = 100;
    static constexpr const char* tweenTag = "Move";

    void Begen(int Scale, RainKind type);

    Node Layout() override;

private:
    Routine DropAll(RainKind type);
    void Drop(Handle<Image> partic, bool isDiamond, bool isLast);

    std::vector<Handle<Image>> particArray;
};

}  // namespace Ember::Game::UINS
