/*
 * Chooses left or right for each agent's sprite from the sign of one x component: the push
 * velocity while a push lasts, the heading otherwise.
 */
#include "presentation/sprites/SpriteFacingSystem.h"

namespace Ember {

using namespace Pelagon::Shoalgrid;

void SpriteFacingSystem::OnUpdate() {
    agents.ParallelForEach([](SpriteFacingComponent& facing, const AgentData& agent, const AccelerationData& push) {
        // A push to the right came from the left, hence the opposite signs. An x of 0 faces right.
        const bool left = push.remainPushDuration > 0 ? push.PushVelocity.x > 0 : agent.Forward.x < 0;
        facing.faceLeft = left ? SpriteFacingComponent::left : SpriteFacingComponent::right;
    });
}

}  // namespace Ember
