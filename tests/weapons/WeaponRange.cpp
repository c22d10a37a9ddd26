/*
 * Sets up a small world of weapon systems for tests and drives it frame by frame. Reopen builds
 * the world and registers this object as the provider of the target map; Publish then bakes weapon
 * data, which Fire and Launch need to turn an id into a skill index. Step refreshes the map, runs
 * the frame and moves the damage records it made into a list that outlives their entities.
 */
#include "weapons/WeaponRange.h"

#include <fmt/core.h>

#include "ecs_support/DOTSPrefabManager.h"
#include "ecs_support/HybridConvertToEntity.h"
#include "engine/FrameLoop.h"
#include "engine/ecs/TransformSystem.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/bullets/BulletEndSystems.h"
#include "weapons/bullets/DOTSBulletObject.h"
#include "weapons/bullets/DOTSWeaponBulletMovementSystem.h"
#include "weapons/execution/DOTSWeaponExecutionSystem.h"
#include "weapons/firing/DOTSWeaponGunPoint.h"
#include "weapons/firing/WeaponFiringSystems.h"
#include "weapons/firing/WeaponSetUpSystems.h"
#include "weapons/targets/TargetSystems.h"

namespace Ember::Velkor::DOTSWeaponSystem {

using namespace AddressableExtension;
using namespace DOTSCore;

WeaponRange::~WeaponRange() {
    // The switch is global, so it is put back for whatever runs after this range.
    Jobs::SetAlwaysFork(false);
}

void WeaponRange::Reopen() {
    ResetEngine();
    // A fixed seed makes random results repeat from one reopening to the next.
    Random::Global() = Random(1);
    records.clear();
    world = &World::CreateDefault();
    world->Install<
        Group<InitializationSystemGroup, BeginInitializationCommands, SceneConversionSystem,
              HybridConvertToEntitySystem, DOTSPrefabManager, DOTSWeaponObjectDataChangeSystem,
              DOTSWeaponRuntimeDataChangeSystem, DOTSWeaponTargetHybridDeathInitSystem, DOTSWeaponTargetDeathSystem,
              EndInitializationCommands>,
        Group<SimulationSystemGroup, SkillDataContainerSystem, DOTSWeaponTargetHybridDeathSystem, TransformSystem,
              DOTSWeaponObjectFiringTimerSystem, DOTSWeaponObjectFiringSystem, DOTSWeaponObjectInitializationSystem,
              DOTSWeaponExecutionSystem, DOTSWeaponBulletMovementSystem, DOTSWeaponBulletDeadZoneSystem,
              DOTSWeaponBulletTimerSystem, DOTSWeaponTargetDamageCdUpdateSystem, EndSimulationCommands,
              DOTSPrefabRequestCommandManager>>();
    DOTSWeaponSystemAccess::RegisterSpatialHashmapProvider(*world, *this);

    ObjectTemplate::RegisterComponents<DOTSBulletObject>();
    ObjectTemplate::Define(
        "bullet",
        R"({"components": {"DOTSBulletObject": {"useSpatialCollision": true, "spatialCollisionRadius": 0.5}}})");
    DOTSPrefabAccess::LoadDOTSPrefab(*world, "bullet");
    Step(3);
}

Bake::WeaponBlob WeaponRange::BakeJson(std::string_view json) {
    const DataNode file = DataNode::Parse(json, "range.json");
    // Every buff bakes to id 7 and templates go unchecked, so the JSON may name ones that don't
    // exist.
    return Bake::BakeWeapons({&file, 1},
                             {.buffId = [](const DataNode&) { return 7; }, .checkTemplate = [](const DataNode&) {}});
}

void WeaponRange::Publish(std::string_view weapons) {
    const std::string bytes = BakeJson(fmt::format(R"({{"weapons": {{ {} }} }})", weapons)).bytes;
    world->Create(SkillDataStorage{Blob<WeaponSystemDataCollection>::Parse(bytes, "range"), pi / 8});
    // The container system has to run once before Data() can see the new weapons.
    Step();
}

const WeaponSystemDataCollection& WeaponRange::Data() const {
    return *world->GetSystem<SkillDataContainerSystem>().skillData;
}

void WeaponRange::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        // Rebuilt before each frame, so bullets are tested against where targets stand as the
        // frame begins, including those added or moved between steps.
        MapTargets();
        RunFrame(seconds);
        Query<const DOTSWeaponDamageRecord> made = QueryFilter(*world);
        made.ForEach([&](const DOTSWeaponDamageRecord& record) { records.push_back(record); });
        // Without this the next frame's query would find the same records and count them again.
        made.DestroyAll();
    }
}

void WeaponRange::MapTargets() {
    map.Clear();
    for (const Entity target : All<SpatialHashmapTargetLayer>()) {
        const Int3 cell = CellOf(Where(target), GetCellSize(), flat);
        // The giant is entered in the 3 by 3 block of cells around its own, nine keys for one
        // entity; other targets fill one cell.
        const int reach = target == giant ? 1 : 0;
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y) map.Add(CellKey(cell + Int3(x, y, 0)), target);
        }
    }
    map.Build();
}

Entity WeaponRange::AddTarget(Vec2 position, double hp) {
    return world->Create(Translation{Vec3(position, 0)}, LocalToWorld{}, SpatialHashmapTargetLayer{1},
                         WeaponTargetComponent{.currentHP = hp},
                         WeaponTargetDestructionComponent{WeaponTargetDestructionComponent::DestroyMethod::OutputJob});
}

Entity WeaponRange::AddWeapon(int id, int gunPoints, int salvo) {
    SceneObject& object = SceneObject::Create("Weapon");
    auto& weapon = object.Add<DOTSWeaponObject>();
    for (int i = 0; i < gunPoints; ++i) {
        SceneObject& muzzle = object.CreateChild("Muzzle");
        // Muzzles stack one unit apart: three gun points sit at y = 0, 1 and 2.
        muzzle.localPosition.y = static_cast<float>(i);
        muzzle.localRotation = facingRight;
        auto& point = muzzle.Add<DOTSWeaponGunPoint>();
        point.multipleShot = salvo > 1;
        point.multipleShotCount = salvo;
        weapon.gunPoints.emplace_back(point);
    }
    const auto& hybrid = object.Add<HybridConvertToEntity>();
    DOTSWeaponSystemAccess::ChangeDOTSWeaponData(weapon, id, id);
    // The entity is made by the conversion system, so frames must pass before it is read.
    Step(2);
    return hybrid.Entity();
}

Entity WeaponRange::Fire(int id, WeaponFireCommand command, const Quat& rotation) {
    // Replaces any skillID the caller set. The command acts only when frames are stepped, which is
    // left to the caller.
    command.skillID = Data().SkillIndex(id);
    return world->Create(command, Translation{}, Rotation{rotation});
}

Entity WeaponRange::Launch(int id, Entity owner, const Quat& rotation) {
    Fire(id, {.owner = owner}, rotation);
    Step(2);
    const auto bullets = All<BulletComponent>();
    // Counts bullets in the whole world, so one still flying from an earlier shot fails this.
    Require(bullets.size() == 1, "one bullet is in flight");
    return bullets.front();
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
