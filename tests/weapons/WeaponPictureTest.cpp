#include <cstdlib>

#include <fmt/core.h>

#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "bake/WeaponBlob.h"
#include "ecs_support/DOTSPrefabAccess.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Renderer.h"
#include "engine/render/world/Camera.h"
#include "support/EngineTest.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/bullets/BulletComponents.h"
#include "weapons/bullets/BulletFactory.h"
#include "weapons/data/SkillDataContainer.h"
#include "weapons/execution/DOTSWeaponSystemShares.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using namespace AddressableExtension;

/// The game's whole frame, seen against black. With EMBERFIELD_SHOTS naming a folder, the pictures are saved there.
class WeaponPictureTest : public EngineTest {
protected:
    WeaponPictureTest() {
        RegisterTemplateComponents();
        InstallSystems(world);
        Make(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    }

    static void Make(std::string_view json) {
        ObjectTemplate::Define("test/object", json);
        ObjectTemplate::Load("test/object")->Instantiate();
    }
    const SkillData& Publish(std::string_view skill) {
        const DataNode file =
            DataNode::Parse(fmt::format(R"({{"weapons": {{"w": {{"id": 1, "cooldown": 1, {} }} }} }})", skill), "w");
        const auto baked = Bake::BakeWeapons({&file, 1}, {.checkTemplate = [](const DataNode&) {}});
        world.Create(SkillDataStorage{Blob<WeaponSystemDataCollection>::Parse(baked.bytes, "w")});
        RunFrames();
        return world.GetSystem<SkillDataContainerSystem>().skillData->skillData[1];
    }

    void TakePicture(const std::string& name) {
        picture = Renderer::Capture();
        if (const char* folder = std::getenv("EMBERFIELD_SHOTS"))
            picture.WritePng(std::filesystem::path(folder) / (name + ".png"));
    }
    bool IsLit(const Vec3& place) const {
        const Int2 point(Camera::Main()->WorldToScreenPoint(place));
        const Bitmap::Pixel& pixel = picture.At(point.x, picture.size.y - 1 - point.y);
        return std::max({pixel.r, pixel.g, pixel.b}) > 20;
    }

    World& world = World::CreateDefault();
    Bitmap picture;
};

TEST_F(WeaponPictureTest, BothKindsOfTrailAreDrawnAlongEveryPath) {
    Make(R"({"extends": "trails/particle_host", "components": {"DOTSParticleTrail": {"vfxIndex": 1},
        "ParticleSystem": {"trail": {"lifetime": 0.5, "colorOverLength": ["#ffb040", "#ff4020"]}}}})");
    Make(R"({"extends": "trails/graph_host", "components": {"DOTSVFXTrail": {"vfxIndex": 1},
        "VisualEffect": {"trail": {"lifetime": 0.5, "colorOverLength": ["#80e0ff", "#4060ff"]}}}})");
    ObjectTemplate::Define("test/bolt", R"({"extends": "bullets/base",
        "children": {"Picture": {"components": {"DOTSSimpleRenderer": {"sprite": "bullets/crossbow"}}}}})");
    ObjectTemplate::Define("test/particle", R"({"extends": "test/bolt",
        "components": {"DOTSBulletParticleTrailPoint": {"trailID": 1}}})");
    ObjectTemplate::Define("test/graph", R"({"extends": "test/bolt",
        "children": {"Trail": {"components": {"DOTSBulletVFXTrailPoint": {"trailID": 1, "maxTrailTime": 5}}}}})");
    const std::pair<const char*, Vec3> muzzles[] = {{"test/particle", {-2, 4, 0}}, {"test/graph", {-2, -5, 0}}};
    for (const auto& [address, muzzle] : muzzles) DOTSPrefabAccess::LoadDOTSPrefab(world, address);

    const struct {
        std::string name;
        const char* flight;
        std::optional<Vec3> target;  ///< From the muzzle.
    } cases[] = {
        {"straight", R"("speed": 12)"},
        {"falling", R"("speed": 12, "gravity": 2)"},
        {"homing", R"("speed": 12, "turn": 240)", Vec3(4, 5, 0)},
        {"homing_back", R"("speed": 12, "turn": 900)", Vec3(-3, 4, 0)},
        {"wobble", R"("speed": 12, "turn": 900, "wobble": {"size": 4, "speed": 14})", Vec3(8, 0, 0)},
        {"wave", R"("speed": 12, "path": {"kind": "wave", "frequency": 3, "amplitude": 1})"},
        {"spiral", R"("path": {"kind": "spiral", "growth": 5, "spin": 900})"},
        {"orbit", R"("path": {"kind": "orbit", "radius": 2, "spin": 720})"},
    };
    for (const auto& one : cases) {
        DOTSWeaponSystemAccess::CleanUpWeaponSystemEntities(world);
        RunSeconds(0.6f);
        const SkillData& skill =
            Publish(fmt::format(R"("bullet": {{"template": "unused", "life": 5, {} }})", one.flight));
        for (const auto& [address, muzzle] : muzzles) {
            const Entity target =
                one.target ? world.Create(Translation{muzzle + *one.target}, LocalToWorld{}) : Entity{};
            DOTSWeaponSystemShares::InstantiateBullet(world, world.beginInitialization.CreateCommandBuffer(),
                                                      DOTSPrefabAccess::GetDOTSPrefabMapping(world).Find(address),
                                                      skill, {muzzle, LookRotation(Axis::right, noRotation)}, {},
                                                      target);
        }
        RunFrames(22);
        std::vector<Vec3> passed;
        Query<const Translation>(QueryFilter(world).With<BulletComponent>()).ForEach([&](const Translation& place) {
            passed.push_back(place.value);
        });
        RunFrames(8);

        TakePicture("path_" + one.name);
        ASSERT_EQ(passed.size(), 2u);
        for (const Vec3& place : passed) EXPECT_TRUE(IsLit(place)) << one.name;
        EXPECT_FALSE(IsLit({-4, 0, 0})) << one.name;
    }
}

TEST_F(WeaponPictureTest, AnEffectIsDrawnWhereItIsPlayed) {
    const Vec3 place(2, 3, 0);
    const SkillData& skill = Publish(R"("effect": "effects/explosion")");
    DOTSWeaponSystemShares::CreateParticlePlayCommand(world.endSimulation.CreateCommandBuffer(), skill.particleID,
                                                      {place});
    RunFrames(8);
    TakePicture("effect");
    EXPECT_TRUE(IsLit(place));
    EXPECT_FALSE(IsLit(-place));
}

TEST_F(WeaponPictureTest, ARecordTextShowsAndLeavesNothingBehind) {
    Make(R"({"extends": "effects/record_text"})");
    RunFrames(2);
    const Bitmap empty = Renderer::Capture();
    DOTSWeaponSystemAccess::CreateCustomBattleRecord(world.endSimulation.CreateCommandBuffer(), {}, {}, {1, 1, 0},
                                                     -1234, 1);
    RunFrames(12);
    TakePicture("record_text");
    EXPECT_FALSE(picture == empty);
    RunSeconds(1);
    EXPECT_TRUE(Renderer::Capture() == empty);
}

}  // namespace
}  // namespace Ember::Velkor::DOTSWeaponSystem
