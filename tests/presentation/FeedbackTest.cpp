/*
 * Checks what a hit gives the player to hear and see: a sound, a glow and a floating number. Tests
 * create damage records as entities, and Step runs one frame of the installed systems before it
 * removes them. Results are read from the audio observer, the glow component, the spawner's queue
 * and the numbers being drawn. Sounds take several frames from request to playing, so sound tests
 * run further frames before they count.
 */
#include <gmock/gmock.h>

#include "battle/enemies/EnemyComponents.h"
#include "battle/hero/HeroStats.h"
#include "battle/run/RunComponents.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Paths.h"
#include "engine/render/effects/DamageNumber.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Scenes.h"
#include "presentation/feedback/DamageNumberSpawner.h"
#include "presentation/feedback/HitGlow.h"
#include "presentation/sound/DOTSSoundPlaySystem.h"
#include "presentation/sound/SoundRequestSystems.h"
#include "support/EngineTest.h"
#include "weapons/effects/DOTSWeaponParticlePlaySystem.h"

namespace Ember {
namespace {

using namespace Velkor::DOTSWeaponSystem;
using testing::ElementsAre;

class BattleFeedbackTest : public EngineTest {
protected:
    BattleFeedbackTest() {
        ObjectTemplate::RegisterComponents<DamageNumber, DOTSSoundComponent>();
        world.Install<Group<InitializationSystemGroup, BeginInitializationCommands, DOTSSoundGenerateSystem,
                            EndInitializationCommands>,
                      Group<SimulationSystemGroup, HitGlowUpdateSystem, HitGlowHandleSystem, EnemyHitSoundSystem,
                            DamageNumberSpawner, DOTSSoundParticlePlayGenerateSystem, DOTSSoundPlaySystem>,
                      Group<PresentationSystemGroup, BeginPresentationCommands>>();
        // The members below are built before this body, so the hero, the enemy and the settings
        // already exist in this first frame.
        RunFrames();
    }

    // Kept out of the constructor so that a test can make requests while there is no audio yet.
    // With no output device, the observer is what tells a test that something played.
    void StartAudio() {
        AudioManager::Initialize(Paths::Assets() / "audio", AudioOutput::None);
        AudioManager::SetObserver([this](const PlayedSound& sound) { heard.push_back(sound); });
    }

    void Hit(DOTSWeaponDamageRecord record, int times = 1) {
        for (int i = 0; i < times; ++i) world.Create(record, Translation{});
    }
    /// Hits last one frame.
    void Step() {
        RunFrames();
        // A record left in the world would count as a new hit in the next frame.
        Query<const DOTSWeaponDamageRecord>(world).DestroyAll();
    }

    const auto& Waiting() { return world.GetSystem<DamageNumberSpawner>().Waiting(); }
    static std::vector<std::string> NumbersShowing() {
        std::vector<std::string> texts;
        for (const WorldRenderer* renderer : WorldRenderer::InDrawingOrder()) {
            // The cast to a reference throws if a world renderer is not a DamageNumber, so tests
            // that call this must not create other kinds.
            for (const auto& number : dynamic_cast<const DamageNumber&>(*renderer).Showing())
                texts.push_back(number.text);
        }
        return texts;
    }

    // Must stay the first member, because the entities below are created in it while the fixture
    // is built.
    World& world = World::CreateDefault();
    Entity hero = world.Create(PlayerRuntimeData{}, LocalToWorld{});
    Entity enemy = world.Create(EnemyData{}, HitGlow::HitGlowPropertyComponent{},
                                LocalToWorld{Compose({3, 4, 5}, noRotation, Vec3(1))});
    Entity settings = world.Create(GamePlaySettingData{.GameDamageShow = true});
    std::vector<PlayedSound> heard;
};

TEST_F(BattleFeedbackTest, AHundredHitsInOneFramePlayOneSoundAtTheCamera) {
    StartAudio();
    SceneObject::Create("Camera").Add<Camera>().Owner().localPosition = {7, 8, -10};
    // The hit on the hero must stay silent. Only one sound is heard in the end, so it adds none
    // and the hundred hits on the enemy merge into one.
    Hit({.target = hero});
    Step();
    Hit({.target = enemy}, 100);
    Step();
    EXPECT_TRUE(heard.empty());

    RunFrames(3);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].group, "Punch 1_1");
    // The sound takes x and y from the camera but lies at depth 0, not at the camera's -10.
    EXPECT_EQ(heard[0].position, Vec3(7, 8, 0));
    EXPECT_TRUE(Query<const DOTSSoundPlayCommand>(world).IsEmpty());
}

TEST_F(BattleFeedbackTest, RequestsWaitForTheAudioAndTheFirstOfEachKeyWins) {
    // Six requests leave two sounds. Key 2 is asked for twice and keeps the pitch of its first
    // request, 1.05 and not 1.1.
    const std::pair<uint32_t, float> requests[] = {{2, 1.05f}, {3, 0.001f}, {2, 1.1f},
                                                   {1, 0},     {9999, 0},   {noSoundKey, 0}};
    for (const auto& [key, pitch] : requests)
        world.Create(DOTSSoundPlayCommand{.soundDataIndex = key, .overridePitch = pitch});
    // The requests have to survive these frames without audio, as they are made only once.
    RunFrames(2);
    StartAudio();
    RunFrames(2);

    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].group, AudioManager::GroupNames()[2]);
    EXPECT_EQ(heard[0].pitch, 1.05f);
    EXPECT_EQ(heard[1].pitch, std::nullopt);
}

TEST_F(BattleFeedbackTest, ASourcePlaysOnceEachTimeItIsEnabled) {
    StartAudio();
    // The child becomes an entity along with its parent but has playWhenEnabled off. The total of
    // two sounds at the end shows that it adds none.
    ObjectTemplate::Define("source", R"({"components": {"DOTSSoundComponent": {"group": "Heal"}}, "children": {
        "Mute": {"components": {"DOTSSoundComponent": {"group": "Explosion", "playWhenEnabled": false}}}}})");
    const Entity source = Conversion::ToEntities(world, *ObjectTemplate::Load("source")->CreatePattern());
    for (const bool enabled : {true, false, true}) {
        world.SetEnabled(source, enabled);
        RunFrames(3);
    }
    EXPECT_EQ(AudioManager::PlayCount("Heal"), 2);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(BattleFeedbackTest, AnEffectSoundsOnceItHasLoaded) {
    StartAudio();
    world.Install<Group<LateSimulationSystemGroup, DOTSWeaponParticlePlaySystem>>();
    auto& effects = world.GetSystem<DOTSWeaponParticlePlaySystem>().cachedParticleHandles;
    // The command lives for one frame. The second frame gives a sound requested in the first the
    // time to play.
    const auto play = [&](int particleID) {
        const Entity command = world.Create(DOTSWeaponParticlePlayComponent{particleID}, Translation{});
        RunFrames();
        world.Destroy(command);
        RunFrames();
    };
    ObjectTemplate::Define("loud", R"({"components": {"DOTSSoundComponent": {"group": "Explosion"}}})");
    ObjectTemplate::Define("silent", "{}");

    // No effect is cached under 1 yet, so this play is lost and not made up for later: the count
    // at the end is 1, from the last call alone.
    play(1);
    effects = {{1, Assets::InstantiateAsync("loud")}, {2, Assets::InstantiateAsync("silent")}};
    play(2);
    EXPECT_TRUE(heard.empty());
    play(1);
    EXPECT_EQ(AudioManager::PlayCount("Explosion"), 1);
}

TEST_F(BattleFeedbackTest, SteadyHitsGlowInPulses) {
    std::vector<int> sixths;
    for (int frame = 0; frame < 11; ++frame) {
        Hit({.target = enemy}, 3);
        Step();
        // Sixths turn the fading light into whole steps, and equal neighbours are merged, so the
        // test does not depend on how many frames a step lasts.
        const int light =
            static_cast<int>(std::lround(6 * world.Read<HitGlow::HitGlowPropertyComponent>(enemy).hitLight));
        if (sixths.empty() || sixths.back() != light) sixths.push_back(light);
    }
    // Cuts off whatever follows the second pulse's start. A shorter list would be padded with
    // zeros and fail on the final 5. The expected run also shows that new hits do not restart a
    // glow before it has faded to 0.
    sixths.resize(8);
    EXPECT_THAT(sixths, ElementsAre(0, 5, 4, 3, 2, 1, 0, 5));
}

TEST_F(BattleFeedbackTest, TheLastTwelveHitsAreQueuedAndThreeShowAFrame) {
    // Of these 40 hits only the last twelve are kept, so none of the fives may show up. Three are
    // shown in the same frame, which leaves 12 - 3 = 9 waiting, and three more frames show those.
    Hit({.target = enemy, .damage = 5}, 28);
    Hit({.target = enemy, .damage = 100}, 12);
    Step();
    EXPECT_EQ(Waiting().size(), 9);
    // The place comes from the target at (3, 4, 5), not from the record's own Translation at the
    // origin.
    EXPECT_EQ(Waiting().front().position, Vec3(3, 4, -25));
    RunFrames(3);
    ASSERT_EQ(NumbersShowing().size(), 12);
    for (const std::string& text : NumbersShowing()) EXPECT_NEAR(std::stoi(text), 100, 10);

    // Twelve queued and three shown would add nine a frame, or 270 in all. The expected 147 shows
    // that the queue stops growing at a limit.
    for (int frame = 0; frame < 30; ++frame) {
        Hit({.target = enemy}, 20);
        Step();
    }
    EXPECT_EQ(Waiting().size(), 147);
    // Switching numbers off must drop those already waiting, not just hold them back.
    world.Set(settings, GamePlaySettingData{.GameDamageShow = false});
    Step();
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(BattleFeedbackTest, NumbersTakeTheLowestElementsColourAndOutliveScenes) {
    Scenes::Register("next", [](SceneObject&) {});
    Scenes::LoadAsync("next");
    RunFrames(3);

    // These three use up what one frame may show, so the six hits after them stay in the queue,
    // where their colours can be read.
    Hit({.target = enemy, .damage = 1, .isCritical = true}, 3);
    for (const uint32_t mask : {0b1u, 0b110u, 0b1000000u, 0b10000000u, 0u}) Hit({.target = enemy, .elementMask = mask});
    Hit({.target = hero, .elementMask = 0b10});
    Step();
    EXPECT_THAT(NumbersShowing(), ElementsAre("1!", "1!", "1!"));
    std::vector<int> colours;
    for (const auto& record : Waiting()) colours.push_back(record.colorIndex);
    // The colour is the lowest set bit counted from 1: 0b1 gives 1, 0b110 gives 2 and bit 6 gives
    // 7. Bit 7 and an empty mask give 0, and so does a hit on the hero, whatever its mask.
    EXPECT_THAT(colours, ElementsAre(1, 2, 7, 0, 0, 0));
}

}  // namespace
}  // namespace Ember
