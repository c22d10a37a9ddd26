#include "weapons/aim/DOTSWeaponAimCrossUI.h"

#include "ecs_support/HybridConvertToEntity.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/aim/AimCrossComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

/// The null entity unless the component's object has one in the default world.
Entity LivingEntityOf(const Component& component) {
    const auto* hybrid = component.Owner().Get<DOTSCore::HybridConvertToEntity>();
    const World* world = World::Default();
    return hybrid && world && world->IsAlive(hybrid->Entity()) ? hybrid->Entity() : Entity{};
}

}  // namespace

void DOTSWeaponAimCrossUI::Bind(const DOTSWeaponObject& weapon) const {
    DOTSWeaponSystemAccess::BindDOTSWeaponToAimCross(weapon, *this);
}

void DOTSWeaponAimCrossUI::Convert(Entity entity, World& world, Conversion&) {
    world.Add<DOTSWeaponAimCrossComponent>(entity);
    world.Add<DOTSWeaponAimCrossStatusComponent>(entity);
    world.Add(entity, DOTSWeaponAimCrossPredictRaycaster{safeDistance, predictDefaultDistance, predictExtraDistance});
    world.Add(entity, DOTSWeaponAimCrossHitAnimationComponent{hitFlashDuration});
    world.Add<DOTSWeaponAimCrossHitAnimationStatus>(entity);

    DynamicBuffer<DOTSWeaponAimCrossBodyPartAnimationComponent> ranges;
    DynamicBuffer<DOTSWeaponAimCrossBodyPartAnimationStatus> places;
    for (const AimCrossPart& part : animations) {
        ranges.Add({part.accuratePosition, part.inaccuratePosition});
        places.Add({part.accuratePosition});
    }
    world.Add(entity, std::move(ranges));
    world.Add(entity, std::move(places));
}

void DOTSWeaponSystemAccess::BindDOTSWeaponToAimCross(const DOTSWeaponObject& weapon,
                                                      const DOTSWeaponAimCrossUI& aimCross) {
    const DOTSWeaponAimCrossLinkCommand link{LivingEntityOf(weapon), LivingEntityOf(aimCross), true};
    if (link.weaponEntity && link.aimCrossEntity) World::Default()->Create(link);
}

void DOTSWeaponSystemAccess::UnbindDOTSWeaponFromAimCross(const DOTSWeaponAimCrossUI& aimCross) {
    const DOTSWeaponAimCrossLinkCommand unlink{{}, LivingEntityOf(aimCross), false};
    if (unlink.aimCrossEntity) World::Default()->Create(unlink);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
