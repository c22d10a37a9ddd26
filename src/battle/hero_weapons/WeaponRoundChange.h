#pragma once

#include <vector>

#include "battle/hero_weapons/HeroWeaponComponents.h"
#include "engine/ecs/Conversion.h"
#include "weapons/firing/DOTSWeaponObject.h"

namespace Ember {

/// Lets a weapon's picture grow with the hero's range. In a template: `roleType`, by name, and `childIndex`.
class WeaponRoundChange final : public Component, public IConvertToEntity {
public:
    WeaponRound _weaponRounds;

    /// Throws `DataError` for an index that names none of that many children.
    static WeaponRound ReadRound(const DataNode& settings, int childCount);

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Scales those pictures, paused or not.
class WeaponRoundSystem final : public System {
public:
    using System::System;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Query<const Companion<Velkor::DOTSWeaponSystem::DOTSWeaponObject>, const WeaponScaleData> weapons = Select();
};

/// Sets a list of effect objects to one size.
class WeaponBulletRound final : public Component {
public:
    struct WeaponBulletRoundStruct {
        bool needScaleChild = false;  ///< Everything below it gets the size too.
        Handle<SceneObject> pariticObj;
    };

    static inline Handle<WeaponBulletRound> Instance;

    std::vector<WeaponBulletRoundStruct> ScaleList;
    float targetRound = 0;  ///< The size last set.

    /// Ignores a change too small to see.
    void SetScale(float size);

private:
    void Awake() override { Instance = this; }
};

}  // namespace Ember
