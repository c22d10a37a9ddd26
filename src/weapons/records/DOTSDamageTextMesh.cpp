/*
 * Sets up one pooled damage text as an entity that the text systems can place and animate. Its
 * start position is only a first value, replaced when the text is given a record, and it does not
 * run until then.
 */
#include "weapons/records/DOTSDamageTextMesh.h"

#include "engine/assets/DataNode.h"
#include "engine/ecs/Transforms.h"

namespace Ember::Velkor::DOTSWeaponSystem {

void DOTSDamageTextMesh::Load(const DataNode& settings) {
    settings.Read("duration", duration);
    settings.Read("offset", offset);
}

void DOTSDamageTextMesh::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, DOTSWeaponBattleRecordTextAnimation{offset, duration});
    world.Add(entity, DOTSWeaponBattleRecordTextAnimationStartPosition{Owner().Position()});
    world.Add(entity, NonUniformScale{Owner().localScale});
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
