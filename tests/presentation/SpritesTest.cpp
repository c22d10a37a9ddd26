/*
 * Checks how battle sprites are culled, layered, batched and drawn, and how their frames, facing
 * and rotation change over time. Tests define a small template, turn it into an entity and run
 * frames through the installed systems. They then read components, let the culling system record
 * its draws into a command buffer, or compare captured pictures. Culling works on what the last
 * frame computed, so a change to an entity shows only after another frame.
 */
#include <gmock/gmock.h>

#include "battle/run/RunComponents.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ecs/TransformSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/world/Camera.h"
#include "presentation/sprites/AlwaysRotate.h"
#include "presentation/sprites/DOTSSimpleCullingSystem.h"
#include "presentation/sprites/SpriteFacingSystem.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace Ember {
namespace {

using namespace DOTSSimpleRendering;
using testing::ElementsAre;
using AnimationType = SpriteSheetCollectionData::AnimationType;

/// The camera sees from -5 to 5 upward.
class BattleSpritesTest : public EngineTest {
protected:
    BattleSpritesTest() {
        ObjectTemplate::RegisterComponents<DOTSSimpleRenderer, SpriteSheet, HitGlow, AlwaysRotate, AlwaysRotateZero>();
        world.Install<Group<SimulationSystemGroup, SpriteSheetSystem, SpriteFacingSystem, AlwaysTransformSystem,
                            TransformSystem, DOTSSimpleCullingSystem>>();
        camera.orthographicSize = 5;
    }

    Entity Make(const std::string& components, Vec3 position = Vec3(0)) {
        // Each call redefines the same template name, so loading "thing" afterwards gives the
        // template made last.
        ObjectTemplate::Define("thing", R"({"components": {)" + components + "}}");
        const Entity entity = Conversion::ToEntities(world, *ObjectTemplate::Load("thing")->CreatePattern());
        world.Set(entity, Translation{position});
        return entity;
    }
    Entity Draw(const std::string& settings, Vec3 position = Vec3(0)) {
        return Make(R"("DOTSSimpleRenderer": {)" + settings + '}', position);
    }
    void Copy(Entity original, int count) {
        // The original stays in the world, so n copies make n + 1 entities.
        for (int i = 0; i < count; ++i) world.Instantiate(original);
    }

    DOTSSimpleCullingSystem& Culling() { return world.GetSystem<DOTSSimpleCullingSystem>(); }
    std::vector<int> BatchSizes() {
        // The frame brings the culling up to date, and clearing drops the draws of an earlier
        // call. The buffer keeps the new draws, so a test can look into them afterwards.
        RunFrames();
        commands.Clear();
        Culling().Update(commands, false);
        std::vector<int> sizes;
        for (const auto& draw : commands.Draws()) sizes.push_back(draw.instanceCount);
        return sizes;
    }

    /// The frames that it shows over some time, without repeats.
    std::vector<int> FramesShown(Entity entity, float seconds) {
        std::vector<int> shown;
        for (float time = 0; time < seconds; time += frameSeconds) {
            RunFrames();
            const int frame = static_cast<int>(world.Read<SpriteSheetIndex>(entity).index);
            // Only neighbouring repeats are dropped, so an animation that starts again still
            // shows, as in 2, 3, 4, 2, 3.
            if (shown.empty() || shown.back() != frame) shown.push_back(frame);
        }
        return shown;
    }

    World& world = World::CreateDefault();
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    RenderCommandBuffer commands;
};

TEST_F(BattleSpritesTest, CullsByTheCircleAgainstTheGrownView) {
    const std::string slime = R"("sprite": "enemies/slime", "boundRadius": 1)";
    // The view ends at 5 and the circle has a radius of 1, so the limit of 6.25 means that the
    // view is grown by 0.25 at this edge. A circle that just touches it counts as visible, while
    // 6.26 is outside.
    const Entity touching = Draw(slime, {0, -6.25f, 0});
    const Entity beyond = Draw(slime, {0, 6.26f, 0});
    EXPECT_THAT(BatchSizes(), ElementsAre(1));
    EXPECT_TRUE(world.Read<DOTSSimpleRenderVisibleData>(touching).isVisible);
    EXPECT_FALSE(world.Read<DOTSSimpleRenderVisibleData>(beyond).isVisible);

    // Without a camera nothing is drawn, but the visible flags keep their last values instead of
    // being cleared.
    camera.SetEnabled(false);
    EXPECT_THAT(BatchSizes(), ElementsAre());
    EXPECT_TRUE(world.Read<DOTSSimpleRenderVisibleData>(touching).isVisible);
}

TEST_F(BattleSpritesTest, RecordsHigherLayersFirstInBatchesOf256) {
    const Entity slime = Draw(R"("sprite": "enemies/slime")");
    Copy(Draw(R"("sprite": "enemies/bat")"), 1);
    // With the original there are 257 slimes, one more than a batch holds. The expected sizes are
    // the boss on its higher layer, the slimes as 256 and 1, then the two bats.
    Copy(slime, 256);
    const Entity boss = Draw(R"("sprite": "enemies/slime_king", "sortLayer": 1)", {1, 2, 3});
    world.Add(boss, SpriteSheetIndex{4});
    world.Add(boss, SpriteFacingComponent{-1});
    world.Add(boss, HitGlow::HitGlowPropertyComponent{0.5f});
    world.Add(boss, NonUniformScale{{2, 3, 1}});
    ASSERT_THAT(BatchSizes(), ElementsAre(1, 256, 1, 2));

    const auto& first = commands.InstancesOf(commands.Draws()[0])[0];
    EXPECT_EQ(first.params, Vec4(4, -1, 0.5f, 0));
    // The depth drawn is -1.96 + 0.03 = -1.93, not the 3 at which the boss was placed.
    EXPECT_EQ(first.matrix, Compose({1, 2, (2 - 100) * 0.02f + 3 * 0.01f}, noRotation, {2, 3, 1}));
    // A slime has none of the components added to the boss, so this shows the defaults: frame 0,
    // facing 1 and no glow.
    EXPECT_EQ(commands.InstancesOf(commands.Draws()[1])[0].params, Vec4(0, 1, 0, 0));
    EXPECT_EQ(Culling().DrawCalls(false)[1].drawEntity, slime);
}

TEST_F(BattleSpritesTest, DrawsNothingBeyondItsLimitAndRecovers) {
    const Entity slime = Draw(R"("sprite": "enemies/slime")");
    // This makes 4097 sprites, one above the limit. The whole picture is then left out and logged,
    // instead of being cut at 4096. Destroying one sprite brings back all 16 full batches of 256.
    Copy(slime, 4096);
    EXPECT_THAT(BatchSizes(), ElementsAre());
    EXPECT_TRUE(WasLogged("渲染物体过多"));
    world.Destroy(slime);
    EXPECT_EQ(BatchSizes(), std::vector(16, 256));
}

TEST_F(BattleSpritesTest, HigherLayersAndNearerEntitiesLieOnTop) {
    const auto middle = [] {
        // Without a frame in between, the capture would miss entities that were just added or
        // moved.
        RunFrames();
        return Renderer::Capture().At(Screen::Size().x / 2, Screen::Size().y / 2);
    };
    Draw(R"("sprite": "ui/white", "size": 20, "color": "#ff0000", "sortLayer": 3)");
    // Blue is nearer by 5 units but one layer lower, so red must win: the layer outweighs the
    // distance.
    Draw(R"("sprite": "ui/white", "size": 20, "color": "#0000ff", "sortLayer": 2)", {0, 0, -5});
    EXPECT_THAT(middle(), Shows(Color{1, 0, 0}));

    const std::string slime = R"("sprite": "enemies/slime", "sortLayer": 4)";
    // Both slimes share a layer, so a hundredth of a unit decides. Full glow turns this one white,
    // which tells it apart from the plain slime at 0 when it moves from before it to behind it.
    const Entity flashing = Draw(slime, {0, 0, -0.01f});
    world.Add(flashing, HitGlow::HitGlowPropertyComponent{1});
    Draw(slime);
    EXPECT_THAT(middle(), Shows(Colors::white));
    world.Set(flashing, Translation{{0, 0, 0.01f}});
    EXPECT_THAT(middle(), testing::Not(Shows(Colors::white)));
}

TEST_F(BattleSpritesTest, ThePictureIsTheSameWithoutInstancing) {
    Random random(3);
    for (const std::string kind : {"slime", "bat", "boar"}) {
        const Entity original = Draw(R"("sprite": "enemies/)" + kind + '"');
        for (int i = 0; i < 300; ++i) {
            const Entity copy = world.Instantiate(original);
            world.Set(copy, Translation{{random.NextFloat(-3, 3), random.NextFloat(-5, 5), random.NextFloat()}});
            world.Add(copy, SpriteSheetIndex{static_cast<float>(i % 10)});
            world.Add(copy, SpriteFacingComponent{i % 3 ? 1.f : -1.f});
        }
    }
    // No frame has run since the sprites were made, so this picture holds only the background. It
    // is compared with the black cover below, so the background must look the same as that cover.
    const Bitmap empty = Renderer::Capture();
    RunFrames();
    const Bitmap instanced = Renderer::Capture();
    // Two blank pictures would also be equal, so the sprites must be seen to change something.
    EXPECT_FALSE(instanced == empty);

    Culling().UpdateWithoutInstancing(commands, false);
    // Three kinds, each with an original and 300 copies, at one draw per sprite: 3 * 301 = 903.
    EXPECT_EQ(commands.Draws().size(), 903);

    // A black cover hides the usual passes; a second feature then draws the same sprites again, one by one.
    struct Cover : RenderFeature, RenderPass {
        Cover() : RenderPass(RenderPassEvent::BeforeTransparents) { black.SetColor("_Color", Colors::black); }
        void AddRenderPasses(std::vector<RenderPass*>& passes) override { passes.push_back(this); }
        void Execute(RenderCommandBuffer& buffer) override { buffer.DrawMesh(quad, black, Mat4(1), {}); }
        Mesh quad = Mesh::Quad(Rect::Around(Vec2(0), Vec2(40)));
        Material black{Shaders::spriteSheet};
    } cover;
    Renderer::AddFeature(cover);
    // Proves that the cover hides the instanced sprites. Otherwise the last comparison could pass
    // on the picture underneath.
    EXPECT_TRUE(Renderer::Capture() == empty);
    DOTSSimpleRenderFeature oneByOne(Culling(), false);
    Renderer::AddFeature(oneByOne);
    EXPECT_TRUE(Renderer::Capture() == instanced);
}

TEST_F(BattleSpritesTest, AWalkGoesRoundInItsRangeAndADeathRests) {
    const Entity run = world.Create(GameplayRuntimeData{});
    const Entity still = Make(R"("SpriteSheet": {"frameRate": 0, "walkSheetIndexRange": [0, 6]})");
    const Entity enemy =
        Make(R"("SpriteSheet": {"frameRate": 11, "walkSheetIndexRange": [2, 5], "deadSheetIndexRange": [6, 9]})");
    // At 11 frames a second, 0.45 seconds is 4.95 steps, so five frames are seen. The walk range
    // [2, 5] leaves out its end and goes from 4 back to 2.
    EXPECT_THAT(FramesShown(enemy, 0.45f), ElementsAre(2, 3, 4, 2, 3));

    // The change to the death animation takes effect during the pause, but its first frame then
    // stands still.
    world.Get<GameplayRuntimeData>(run).gamePaused = true;
    world.Get<SpriteSheetComponent>(enemy).toType = AnimationType::Dead;
    EXPECT_THAT(FramesShown(enemy, 1), ElementsAre(6));
    world.Get<GameplayRuntimeData>(run).gamePaused = false;
    // Two seconds is 22 steps, far more than the range has, so the animation must stop at 9.
    // Unlike the walk, a death does show the end of its range.
    EXPECT_THAT(FramesShown(enemy, 2), ElementsAre(6, 7, 8, 9));
    EXPECT_THAT(FramesShown(still, 1), ElementsAre(0));
}

TEST_F(BattleSpritesTest, FacesItsHeadingOrWhatPushedIt) {
    using namespace Pelagon::Shoalgrid;
    struct Case {
        float heading, pushTime, push, faceLeft;
    };
    // With no push time left the push is ignored and the heading decides: -1 faces left. While
    // push time remains, the enemy faces against the push, so a push to the right turns it left
    // even if it is heading right.
    for (const Case one : {Case{-1, 0, -1, 1}, Case{1, 0, 1, -1}, Case{1, 0.1f, 1, 1}, Case{-1, 0.1f, -1, -1}}) {
        const Entity enemy = world.Create(SpriteFacingComponent{0}, AgentData{.Forward = {one.heading, 0, 0}},
                                          AccelerationData{one.pushTime, {one.push, 0, 0}});
        RunFrames();
        EXPECT_EQ(world.Read<SpriteFacingComponent>(enemy).faceLeft, one.faceLeft);
    }
}

TEST_F(BattleSpritesTest, SpinsOrHoldsItsAngles) {
    const Entity spinning = Make(R"("AlwaysRotate": {"rotationSpeed": 7})");
    const Entity held = Make(R"("AlwaysRotateZero": {"Vector3": [0, 0, 90]})");
    // Loads the template of the held entity, as that was the last one defined.
    const SceneObject& heldObject = ObjectTemplate::Load("thing")->Instantiate();
    RunSeconds(1);

    // Seven radians after one second is more than a full turn, so the stored angle is wrapped to
    // about 0.717.
    EXPECT_NEAR(world.Read<AlwaysRotateTag>(spinning).currentEuler, 7 - 2 * pi, 1e-4f);
    EXPECT_NEAR(world.Read<LocalToWorld>(spinning).Right().y, std::sin(7), 1e-4f);
    // The same 90 is taken as radians on the entity, giving about 0.894, but makes a quarter turn
    // on the scene object, giving 1.
    EXPECT_NEAR(world.Read<LocalToWorld>(held).Right().y, std::sin(90), 1e-4f);
    EXPECT_NEAR((heldObject.localRotation * Axis::right).y, 1, 1e-4f);
}

}  // namespace
}  // namespace Ember
