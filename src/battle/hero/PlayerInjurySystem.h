#pragma once

#include <vector>

#include "engine/ecs/System.h"
#include "engine/math/Math.h"

namespace Ember {

/// Lets every enemy within reach hurt the hero at once, then spares it for a moment.
class PlayerInjurySystem final : public System {
public:
    using System::System;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float ContactDamage(const Vec3& position, float range);
    void Hurt(Entity hero, const Vec3& position, float damage);

    std::vector<Entity> touching;  ///< Kept for its storage.
};

}  // namespace Ember
