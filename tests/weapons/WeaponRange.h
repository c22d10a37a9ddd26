#pragma once

#include <string_view>
#include <vector>

#include "bake/WeaponBlob.h"
#include "engine/ecs/System.h"
#include "support/EngineTest.h"
#include "weapons/Pose.h"
#include "weapons/data/WeaponSystemDataCollection.h"
#include "weapons/execution/BattleRecords.h"
#include "weapons/execution/WeaponCommands.h"
#include "weapons/targets/ISpatialHashmapProvider.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// A world with only the weapon systems in it, a map of its targets, and the bullet template "bullet" of radius 0.5.
class WeaponRange : public EngineTest, public ISpatialHashmapProvider {
protected:
    static inline const Quat facingRight = glm::angleAxis(pi / 2, Axis::up);

    WeaponRange() { Reopen(); }
    ~WeaponRange() override;

    /// Starts again with a fresh engine.
    void Reopen();
    /// Every buff is number 7.
    static Bake::WeaponBlob BakeJson(std::string_view json);
    /// Publishes the members of a "weapons" section, which takes a frame.
    void Publish(std::string_view weapons);
    const WeaponSystemDataCollection& Data() const;

    /// Runs frames, mapping the targets before each and collecting the damage records after it.
    void Step(int frames = 1, float seconds = frameSeconds);

    Entity AddTarget(Vec2 position, double hp = 100);
    /// Takes a frame to convert and another to be set up. Gun point `i` stands at (0, i) and faces right.
    Entity AddWeapon(int id, int gunPoints = 1, int salvo = 1);
    /// A command for the skill of that weapon id, at the origin and facing right.
    Entity Fire(int id, WeaponFireCommand command = {}, const Quat& rotation = facingRight);
    /// Fires, and runs until the bullet has taken its first step.
    Entity Launch(int id, Entity owner = {}, const Quat& rotation = facingRight);

    double Hp(Entity target) const { return world->Read<WeaponTargetComponent>(target).currentHP; }
    Vec3 Where(Entity entity) const { return world->Read<Translation>(entity).value; }
    template <class T>
    std::vector<Entity> All() const {
        EntityQuery query = QueryFilter(*world).With<T>();
        const auto found = query.Entities();
        return {found.begin(), found.end()};
    }

    float GetCellSize() const override { return 1; }
    float GetMaxCellRange() const override { return 12; }
    bool IsXYAxis2D() const override { return flat; }
    const SpatialHashmap& GetSpatialHashmap() const override { return map; }

    World* world = nullptr;
    bool flat = true;
    Entity giant;  ///< A target that is listed under the cells around its own as well.
    std::vector<DOTSWeaponDamageRecord> records;

private:
    void MapTargets();

    SpatialHashmap map;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
