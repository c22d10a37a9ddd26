#pragma once

#include <memory>

#include "battle/flock/Agent.h"
#include "battle/flock/BehaviorSettings.h"
#include "engine/ecs/Conversion.h"

namespace Ember::Pelagon::Shoalgrid {

class Shoalgrid;

/// Makes its object's entity an agent that steers. A template gives the `Agent`'s and the `BehaviorSettings`' members
/// side by side.
class SteeringAgent final : public Agent, public IConvertToEntity {
public:
    std::shared_ptr<BehaviorSettings> activeSettings = std::make_shared<BehaviorSettings>();

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Puts a converted agent, or the template of one, into a space. Both of these are structural changes.
void JoinFlock(EntityManager& entities, Entity agent, Shoalgrid& space);
/// Takes away all that makes it an agent: it stays where it is, and nobody perceives it any more.
void LeaveFlock(EntityManager& entities, Entity agent);

}  // namespace Ember::Pelagon::Shoalgrid
