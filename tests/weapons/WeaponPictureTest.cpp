/*
 * Runs the weapon systems in a fresh world, captures the rendered frame and judges it by the
 * brightness or colour of chosen pixels. A test builds its scene from JSON templates, publishes
 * baked skill data where it needs a skill, issues commands and runs frames until the results can
 * be on screen. The fixture keeps the last capture and the pixel checks read that copy, not the
 * current frame. World positions reach the bitmap through the main camera, interface positions
 * through the canvas scale.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "app/FrameOrder.h"
#include "app/TemplateComponents.h"
#include "bake/WeaponBlob.h"
#include "ecs_support/DOTSPrefabAccess.h"
#include "ecs_support/HybridConvertToEntity.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Renderer.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/aim/AimCrossComponents.h"
#include "weapons/aim/DOTSWeaponAimCrossUI.h"
#include "weapons/bullets/BulletComponents.h"
#include "weapons/bullets/BulletFactory.h"
#include "weapons/data/SkillDataContainer.h"
#include "weapons/execution/DOTSWeaponSystemShares.h"
#include "weapons/firing/WeaponComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using namespace AddressableExtension;

/// The game's whole frame, seen against black. With EMBERFIELD_SHOTS naming a folder, the pictures are saved there.
class WeaponPictureTest : public EngineTest {
protected:
    // The member initialiser has made the default world before this body runs. The camera looks
    // from z = -10 at the z = 0 plane where the tests place their objects.
    WeaponPictureTest() {
        RegisterTemplateComponents();
        InstallSystems(world);
        Make(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    }

    static void Make(std::string_view json) {
        ObjectTemplate::Define("test/object", json);
        ObjectTemplate::Load("test/object")->Instantiate();
    }
    // Takes the bare members of a skill, without outer braces, and pastes them into a weapon with
    // id 1. Frames run before the return because the container system must take up the new storage
    // entity before its data can be read.
    const SkillData& Publish(std::string_view skill) {
        const DataNode file =
            DataNode::Parse(fmt::format(R"({{"weapons": {{"w": {{"id": 1, "cooldown": 1, {} }} }} }})", skill), "w");
        const auto baked = Bake::BakeWeapons({&file, 1}, {.checkTemplate = [](const DataNode&) {}});
        world.Create(SkillDataStorage{Blob<WeaponSystemDataCollection>::Parse(baked.bytes, "w")});
        RunFrames();
        return world.GetSystem<SkillDataContainerSystem>().skillData->skillData[1];
    }

    // Has to come before IsLit or IsLitPixel, which read this copy. With the variable unset,
    // getenv returns null and nothing is written.
    void TakePicture(const std::string& name) {
        picture = Renderer::Capture();
        if (const char* folder = std::getenv("EMBERFIELD_SHOTS"))
            picture.WritePng(std::filesystem::path(folder) / (name + ".png"));
    }
    // Projects with the camera as it is now, so the camera must not move between the capture and
    // this check.
    bool IsLit(const Vec3& place) const { return IsLitPixel(Camera::Main()->WorldToScreenPoint(place)); }
    /// Of a point in screen pixels from the lower left corner.
    bool IsLitPixel(Vec2 place) const {
        const Int2 point(place);
        // Bitmap rows count from the top while place counts from the bottom, hence the flip: in a
        // picture 1080 high, y = 0 reads row 1079.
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

    // Bullets leave along +x, so the target of homing_back at (-3, 4) lies behind them. Added to
    // the muzzles at (-2, 4) and (-2, -5), the homing offset (4, 5) puts the targets at (2, 9) and
    // (2, 0).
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
        // Waits longer than the trail lifetime of 0.5, so that trails of the case before can't
        // light this case's points.
        RunSeconds(0.6f);
        const SkillData& skill =
            Publish(fmt::format(R"("bullet": {{"template": "unused", "life": 5, {} }})", one.flight));
        for (const auto& [address, muzzle] : muzzles) {
            const Entity target =
                one.target ? world.Create(Translation{muzzle + *one.target}, LocalToWorld{}) : Entity{};
            DOTSWeaponSystemShares::InstantiateBullet(world, world.beginInitialization.CreateCommandBuffer(), 0,
                                                      DOTSPrefabAccess::GetDOTSPrefabMapping(world).Find(address),
                                                      skill, {muzzle, LookRotation(Axis::right, noRotation)}, {},
                                                      target);
        }
        // Positions are noted after 22 frames and the picture is taken 8 frames later, when the
        // bullets have moved on, so that a lit pixel there speaks for the trail and not for the
        // bullet's own sprite.
        RunFrames(22);
        std::vector<Vec3> passed;
        Query<const Translation>(QueryFilter(world).With<BulletComponent>()).ForEach([&](const Translation& place) {
            passed.push_back(place.value);
        });
        RunFrames(8);

        TakePicture("path_" + one.name);
        // One bullet per muzzle must still exist; with an empty list the loop below would pass
        // without checking anything.
        ASSERT_EQ(passed.size(), 2u);
        for (const Vec3& place : passed) EXPECT_TRUE(IsLit(place)) << one.name;
        // Lies left of both muzzles and between them in height, so a picture lit all over fails
        // here.
        EXPECT_FALSE(IsLit({-4, 0, 0})) << one.name;
    }
}

TEST_F(WeaponPictureTest, AnEffectIsDrawnWhereItIsPlayed) {
    const Vec3 place(2, 3, 0);
    const SkillData& skill = Publish(R"("effect": "effects/explosion")");
    // The command waits in the end-of-simulation buffer, so the effect can start only once frames
    // run. The mirrored point (-2, -3) must stay dark.
    DOTSWeaponSystemShares::CreateParticlePlayCommand(world.endSimulation.CreateCommandBuffer(), skill.particleID,
                                                      {place});
    RunFrames(8);
    TakePicture("effect");
    EXPECT_TRUE(IsLit(place));
    EXPECT_FALSE(IsLit(-place));
}

TEST_F(WeaponPictureTest, RecordTextsShowInTheirColoursAndLeaveNothingBehind) {
    for (int i = 0; i < 2; ++i) Make(R"({"extends": "effects/record_text"})");
    const Color colours[] = {Color::Hex(0xf6ead2), Color::Hex(0xffc23a)};
    DOTSWeaponSystemAccess::SetBattleTextColor(world, colours);
    RunFrames(2);
    // Taken with the text hosts and colours in place but before any record, so the exact
    // comparison at the end shows whether the texts left anything.
    const Bitmap empty = Renderer::Capture();
    const Vec3 normal(-1.5f, 1, 0), critical(1.5f, -1, 0);
    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    DOTSWeaponSystemAccess::CreateCustomBattleRecord(commands, {}, {}, normal, -1234, 1);
    DOTSWeaponSystemShares::CreateDamageRecord(commands, critical, -5678, {.isCritical = true});
    RunFrames(12);
    TakePicture("record_texts");

    // The texts have risen by their offset, and the critical one is gold: more red and green than blue.
    const auto pixelNear = [&](const Vec3& place) {
        // Scans 61 pixels along one row and keeps the brightest, because a single point could fall
        // in a gap between digits. If nothing is drawn the result stays black and the lower bounds
        // below fail.
        const Int2 point(Camera::Main()->WorldToScreenPoint(place + Vec3(0, 0.9f, 0)));
        Bitmap::Pixel brightest{};
        for (int dx = -30; dx <= 30; ++dx) {
            const Bitmap::Pixel& pixel = picture.At(point.x + dx, picture.size.y - 1 - point.y);
            if (pixel.r + pixel.g + pixel.b > brightest.r + brightest.g + brightest.b) brightest = pixel;
        }
        return brightest;
    };
    const Bitmap::Pixel plain = pixelNear(normal), gold = pixelNear(critical);
    // Blue separates the colours: 0xf6ead2 has blue 210, above 150, while 0xffc23a has blue 58,
    // below 120. Its green of 194 is checked too, so a black pixel can't pass for gold.
    EXPECT_GT(plain.b, 150);
    EXPECT_GT(gold.g, 150);
    EXPECT_LT(gold.b, 120);
    RunSeconds(1);
    EXPECT_TRUE(Renderer::Capture() == empty);
}

TEST_F(WeaponPictureTest, TheAimCrossOpensWithItsWeaponAndFlashesForItsOwnersHits) {
    constexpr Color cream = Color::Hex(0xf6ead2), plum = Color::Hex(0x241a2e), rose = Color::Hex(0xe8607a);
    constexpr float closed = 44, open = 150, flashSeconds = 0.5f;
    const Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    SceneObject& canvas = Canvas::Create("Aim").Owner();
    const auto widget = [](SceneObject& parent, std::string name, Vec2 size, std::string_view sprite, Color color) {
        SceneObject& object = parent.CreateChild(std::move(name));
        object.Add<RectTransform>().sizeDelta = size;
        Image& image = object.Add<Image>();
        image.SetSprite(sprite);
        image.color = color;
        return &image;
    };

    // On the left a steady weapon; on the right one whose accuracy has fallen to 0.2 and whose owner has just hit.
    const struct {
        float x, accuracy;
        bool hits;
    } cases[] = {{-270, 1, false}, {270, 0.2f, true}};
    std::vector<DOTSWeaponAimCrossUI*> crosses;
    for (const auto& one : cases) {
        SceneObject& object = canvas.CreateChild("Cross");
        object.Add<RectTransform>().anchoredPosition = {one.x, 0};
        DOTSWeaponAimCrossUI& cross = object.Add<DOTSWeaponAimCrossUI>();
        cross.hitTag = *widget(object, "Hit", Vec2(150), "ui/glow", rose);
        // The mark starts transparent, so it shows only if the cross raises its alpha for a hit.
        cross.hitTag->color.a = 0;
        cross.centerPoint = *widget(object, "Centre", Vec2(14), "ui/circle", cream);
        cross.hitFlashDuration = flashSeconds;
        for (const Vec2 way : ways) {
            // An arm's face is 54 long and 14 thick; the plum backing adds 8 to both. The abs
            // keeps sizes positive for ways pointing left or down.
            const Vec2 length = glm::abs(way) * 40.f + Vec2(14);
            Image& arm = *widget(object, "Arm", length + Vec2(8), "ui/white_round", plum);
            widget(arm.Owner(), "Face", length, "ui/white_round", cream);
            cross.animations.push_back({arm.Owner().Get<RectTransform>(), way * closed, way * open});
        }
        object.Add<DOTSCore::HybridConvertToEntity>();
        crosses.push_back(&cross);
    }
    // The crosses become entities while frames run, so this must come before Entity() is asked for
    // below.
    RunFrames(2);

    for (size_t i = 0; i < crosses.size(); ++i) {
        const Entity owner = world.Create(Translation{});
        const Entity weapon = world.Create(WeaponRuntimeComponent{.owner = owner, .minAccurate = 0},
                                           WeaponAccurateComponent{.currentAccurate = cases[i].accuracy});
        const Entity cross = crosses[i]->Owner().Get<DOTSCore::HybridConvertToEntity>()->Entity();
        world.Create(DOTSWeaponAimCrossLinkCommand{weapon, cross, true});
        RunFrames(2);
        if (cases[i].hits) {
            world.endSimulation.CreateCommandBuffer().Create(DOTSWeaponDamageRecord{.caster = owner, .damage = 9},
                                                             Translation{}, DOTSWeaponBattleRecordTag{});
        }
    }
    // Short against the flash of 0.5 seconds, so the mark is still visible in the picture.
    RunSeconds(0.1f);
    TakePicture("aim_cross");

    const float scale = canvas.Get<Canvas>()->Scale();
    const auto pixelOf = [&](size_t cross, Vec2 offset) {
        return crosses[cross]->Owner().Get<RectTransform>()->CanvasBounds().Centre() * scale + offset * scale;
    };
    for (size_t i = 0; i < crosses.size(); ++i) {
        // Accuracy 1 gives 44 and 0.2 gives 150 - 106 * 0.2 = 128.8. The dark probe sits 40 beyond
        // the arm's centre, 9 past the end of its 62-long backing; it must clear the backing
        // because plum's blue of 46 would count as lit.
        const float spread = open + (closed - open) * cases[i].accuracy;
        for (const Vec2 way : ways) {
            EXPECT_TRUE(IsLitPixel(pixelOf(i, way * spread))) << i;
            EXPECT_FALSE(IsLitPixel(pixelOf(i, way * (spread + 40)))) << i;
        }
        EXPECT_EQ(IsLitPixel(pixelOf(i, {0, 0})), cases[i].hits) << "the mark flashes, and no centre point shows";
    }
}

}  // namespace
}  // namespace Ember::Velkor::DOTSWeaponSystem
