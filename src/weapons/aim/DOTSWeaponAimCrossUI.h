#pragma once

#include <vector>

#include "engine/ecs/Conversion.h"
#include "engine/ui/Image.h"

namespace Ember::Velkor::DOTSWeaponSystem {

class DOTSWeaponObject;

/// A piece of the cross, with its anchored positions at accuracy 1 and 0.
struct AimCrossPart {
    Handle<RectTransform> rectTransform;
    Vec2 accuratePosition{0};
    Vec2 inaccuratePosition{0};
};

/// An aim cross on the canvas. Its parts spread as its weapon's accuracy falls, and its hit mark flashes when the
/// weapon's owner deals damage. Its object is a hybrid root; the settings are read at conversion.
class DOTSWeaponAimCrossUI final : public Component, public IConvertToEntity {
public:
    std::vector<AimCrossPart> animations;
    Handle<Image> hitTag;
    float hitFlashDuration = 0;  ///< Seconds.
    Handle<Image> centerPoint;   ///< Shown while a hit is predicted.
    float safeDistance = 0;
    float predictDefaultDistance = 0;
    float predictExtraDistance = 0;

    /// Takes effect at the end of the simulation. Does nothing before both objects are converted.
    void Bind(const DOTSWeaponObject& weapon) const;

    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
