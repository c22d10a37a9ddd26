#pragma once

#include "battle/hero/Player.h"

namespace Ember {

/// Keeps its object over the hero, at its own depth. It looks after the hero has moved, so the two are drawn together.
class FollowHero final : public Component {
    void LateUpdate() override {
        if (Player::Instance) Owner().SetPosition({Vec2(Player::Instance->Owner().Position()), Owner().Position().z});
    }
};

}  // namespace Ember
