#pragma once

#include <vector>

#include "battle/hero/HeroComponents.h"
#include "battle/hero/HeroStats.h"
#include "engine/base/Signal.h"
#include "engine/ecs/Conversion.h"

namespace Ember {

class Animator;
class SpriteRenderer;

/// The hero's scene object. Its conversion makes the hero's entity, with the permanent bonuses and the equipment worn.
class Player final : public Component, public IConvertToEntity {
public:
    /// Set from the frame before the entity exists: look at `cachedEntity` too.
    static inline Handle<Player> Instance;

    float movementSpeed = 0;
    float baseHP = 0;  ///< Counts only until the first level-up; lasting health comes from the `MaxHp` stat.
    float absorbOrbDistance = 0;
    float baseDamageIncrease = 1;
    float damageIncreasePerLevel = 0.05f;
    float ignoreDamageCd = 0.35f;
    /// Is told "Speed" and "Dead". `RiderRig` sets it.
    Handle<Animator> characterAnimator;

    /// Once for each hit, whatever its damage.
    Signal<> onHurt;

    /// The hero's entity in the default world; null before the conversion.
    Entity cachedEntity;

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;

    // These three do nothing before the conversion. The effective stats follow at their next sync.
    void AddBuff(const PlayerRuntimeBuffData& buff);
    void RemoveBuff(const PlayerRuntimeBuffData& buff);
    /// Makes `newValue` the stat's only buff.
    void ReplaceBuff(RolePropertyType type, float newValue);

    /// Blinks for two seconds.
    void RoleFlash();

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetSortingGroup();
    static void SetLayer(SceneObject& object, int layer);
    void AddStats(World& world) const;
    PlayerRuntimeBuffData* SlotOf(RolePropertyType type, std::string_view logPrefix = {}) const;
    Routine Blink();
    void SetOpacity(float alpha);

    std::vector<Handle<SpriteRenderer>> spriteRenders;
};

}  // namespace Ember
