#pragma once

#include <span>

#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

/// Arrows at the screen's edge that point to the chests out of sight.
class ThreasureChestArrow : public View {
public:
    void SetPos(std::span<const Vec3> targetPoses);

    Node Layout() override;
};

}  // namespace Ember::Game::UINS
