#pragma once

#include "battle/hero_weapons/HeroWeaponComponents.h"
#include "engine/ecs/Conversion.h"
#include "weapons/firing/WeaponComponents.h"

// What a weapon's template may carry to say how the hero wields it. Without any, the weapon fires by itself, for as
// long as it is held, to the side that the hero faces.

namespace Ember {

/// Gives its object's entity the tag `Marker::Tag`.
template <class Marker>
class WeaponMarker : public Component, public IConvertToEntity {
public:
    void Convert(Entity entity, World& world, Conversion&) final { world.Add<typename Marker::Tag>(entity); }
};

/// It fires only when asked for a single shot.
struct WeaponFireOnceTag final : WeaponMarker<WeaponFireOnceTag> {
    using Tag = Velkor::DOTSWeaponSystem::DOTSWeaponFireOnceTag;
};

/// Put on every active skill as it is added.
struct WeaponActiveSkillUsageTag final : WeaponMarker<WeaponActiveSkillUsageTag> {
    struct ActiveSkillTag {};
    using Tag = ActiveSkillTag;
};

/// It points the way the hero rides. Only such a weapon's reload can be shortened by equipment.
struct WeaponAlignWithPlayer final : WeaponMarker<WeaponAlignWithPlayer> {
    struct WeaponAlignWithPlayerTag {};
    using Tag = WeaponAlignWithPlayerTag;
};

/// It never turns.
struct WeaponConstantFollowPlayer final : WeaponMarker<WeaponConstantFollowPlayer> {
    struct WeaponConstantFollowPlayerTag {};
    using Tag = WeaponConstantFollowPlayerTag;
};

/// It is taken from the hero after a time.
class WeaponLifeTimeInfo final : public Component, public IConvertToEntity {
public:
    int weaponId = 0;    ///< The item to take; 0 for the one that it is added as.
    float lifeTime = 0;  ///< Seconds; 0 is for ever.

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

}  // namespace Ember
