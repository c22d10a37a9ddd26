/*
 * Turns a cross in the scene into an entity with the components that the aiming systems query. It
 * starts without a weapon; Bind requests the link and has an effect only once both objects are
 * converted.
 */
#include "weapons/aim/DOTSWeaponAimCrossUI.h"

#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/aim/AimCrossComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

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
    // Each part adds one element to both buffers, even if it has no transform, so that one index
    // means the same part everywhere.
    for (const AimCrossPart& part : animations) {
        ranges.Add({part.accuratePosition, part.inaccuratePosition});
        // Parts start at their accurate place, which agrees with the initial accuracy of 1.
        places.Add({part.accuratePosition});
    }
    world.Add(entity, std::move(ranges));
    world.Add(entity, std::move(places));
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
