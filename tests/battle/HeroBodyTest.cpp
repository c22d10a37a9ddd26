/*
 * Checks the hero's own body during a run: its stats, its steering, the animation of its parts,
 * the damage it takes from enemies and the extra shots it fires. Tests start a run, then change
 * the hero through buffs, input or direct writes to its components, and let frames pass before
 * reading the effect. Health and grace times live in components on the hero's entity, while
 * position, scale and sprites are read from the scene object. Several tests also pause the game to
 * tell apart what stops and what goes on.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/render/world/SpriteRenderer.h"
#include "support/HeroTest.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using namespace Velkor::DOTSWeaponSystem;

class HeroBodyTest : public HeroTest {
protected:
    static SceneObject& Body() { return Player::Instance->Owner(); }
    // The part must exist and have a sprite renderer, since neither lookup is checked.
    static SpriteRenderer& Part(std::string_view name) { return *Body().Find(name)->Get<SpriteRenderer>(); }
    static void Buff(RolePropertyType stat, float value) {
        Player::Instance->AddBuff(PlayerRuntimeBuffData::CreateBuffData(stat, value));
    }
};

TEST_F(HeroBodyTest, EachStatFollowsItsOwnSlot) {
    StartRun();
    // Each stat is buffed by its own index, so a buff that lands in the wrong slot shows up as a
    // wrong number.
    for (int stat = 0; stat < rolePropertyCount; ++stat)
        Buff(static_cast<RolePropertyType>(stat), static_cast<float>(stat));
    RunFrames();

    const PlayerRuntimeData& s = Stats();
    const Player& base = *Player::Instance;
    const auto bonus = [](const BuffValue& buff) { return buff.multiply - 1; };
    // Takes each stat back to its plain gain, in the order of RolePropertyType. Slot 3 makes the
    // hero four times as fast, which gives 3 again; slot 14 makes the pick-up distance 15 times as
    // long, but it is stored squared and needs the root first.
    const float gains[rolePropertyCount] = {s.maxHp - 100,
                                            s.hpRecovery,
                                            s.defence,
                                            s.moveSpeed / base.movementSpeed - 1,
                                            bonus(s.damage),
                                            bonus(s.targetRange),
                                            bonus(s.bulletSpeed),
                                            bonus(s.bulletDuration),
                                            s.bulletAmount,
                                            bonus(s.weaponCooling),
                                            s.lucky,
                                            s.growth,
                                            s.greed,
                                            s.curse,
                                            std::sqrt(s.absorbExpDistanceSq) / base.absorbOrbDistance - 1,
                                            s.reborn,
                                            s.reselect,
                                            s.skip,
                                            bonus(s.physicalDamage),
                                            bonus(s.fireDamage),
                                            bonus(s.iceDamage),
                                            bonus(s.lightningDamage),
                                            bonus(s.holyDamage),
                                            bonus(s.natureDamage),
                                            bonus(s.mythDamage),
                                            s.criticalChance,
                                            s.criticalMultiply,
                                            s.physicalCrit,
                                            s.fireCrit,
                                            s.iceCrit,
                                            s.lightningCrit,
                                            s.holyCrit,
                                            s.natureCrit,
                                            s.mythCrit,
                                            s.physicalCritDamage,
                                            s.fireCritDamage,
                                            s.iceCritDamage,
                                            s.lightningCritDamage,
                                            s.holyCritDamage,
                                            s.natureCritDamage,
                                            s.mythCritDamage};
    for (int stat = 0; stat < rolePropertyCount; ++stat)
        EXPECT_NEAR(gains[stat], stat, 1e-4) << NameOf(static_cast<RolePropertyType>(stat));

    // End closes the list and has no stat behind it, so the buff is answered with a log message.
    Buff(RolePropertyType::End, 1);
    EXPECT_TRUE(WasLogged("属性buff未初始化"));
}

TEST_F(HeroBodyTest, RidesAndTurnsAsItIsSteered) {
    StartRun();
    EXPECT_EQ(OfHero<PlayerFacingComponent>().facingDirection, Vec2(-1, 0));

    // The cases build on each other, as the hero keeps its facing from one to the next. With the
    // joystick shown, the strength of the push sets the speed; without it, a slight push already
    // gives full speed.
    const struct {
        bool joystickShown;
        Vec2 input;
        float speedShare;
        bool facesRight;
    } cases[] = {
        {true, {0.3f, 0}, 0.3f, true},
        {false, {-0.05f, 0.9f}, 1, true},  // Too nearly straight up to turn.
        {false, {-0.3f, 0}, 1, false},
        {false, {0, 0}, 0, false},
    };
    Vec2 aim;
    for (const auto& [joystickShown, input, speedShare, facesRight] : cases) {
        Game::SaveNS::PlayerData().showJoyForce = joystickShown;
        Input::Steer(input);
        const Vec3 from = Body().Position();
        RunSeconds(1);
        // Without input the former aim stays, just as the hero goes on facing the way it last
        // moved.
        aim = NormalizeSafe(input, aim);
        EXPECT_LT(glm::distance(Vec2(Body().Position() - from), aim * speedShare * Stats().moveSpeed), 1e-3);
        EXPECT_LT(glm::distance(OfHero<PlayerFacingComponent>().facingDirection, aim), 1e-5);
        // The hero looks left at scale 1 and is mirrored to look right.
        EXPECT_EQ(Body().localScale.x, facesRight ? -1 : 1);
    }

    Gameplay().PauseGame();
    // Steering that arrives during the pause must not move the hero.
    Input::Steer({1, 0});
    const Vec3 held = Body().Position();
    RunFrames(10);
    EXPECT_EQ(Body().Position(), held);
}

TEST_F(HeroBodyTest, GallopsFallsAndGetsUpBlinking) {
    StartRun();
    Input::Steer({1, 0});
    RunFrames(2);
    std::set<int> frames;
    for (int i = 0; i < 60; ++i) {
        RunFrames();
        frames.insert(Part("Mount").frame);
    }
    // Frame 0 is not part of the gallop; it is the one shown after the fall.
    EXPECT_EQ(frames, (std::set{1, 2, 3, 4, 5, 6}));

    Health().currentHp = 0;
    // The fall has to play although the game is paused. The pause is not lifted afterwards either,
    // so getting up and blinking must also run through it.
    Gameplay().PauseGame();
    RunSeconds(1);
    EXPECT_EQ(Part("Mount").frame, 0);
    EXPECT_LT(Part("Rider").Owner().localPosition.y, -0.5f);

    Health().currentHp = 100;
    Player::Instance->RoleFlash();
    RunFrames(3);
    EXPECT_NEAR(Part("Rider").Owner().localPosition.y, 0, 0.05f);
    // Three frames in, the blink has already lowered the opacity, and two seconds later it must be
    // back at exactly 1.
    EXPECT_LT(Part("Rider").color.a, 0.6f);
    RunSeconds(2);
    EXPECT_EQ(Part("Rider").color.a, 1);
}

TEST_F(HeroBodyTest, AMountSkinDressesThePartsThatItNames) {
    const Sprite* skin = Sprite::Get("mounts/paladin/horse");
    // Gives the hero a child named horse that has no sprite of its own. This must be defined
    // before the run creates the hero.
    ObjectTemplate::Define(
        "heroes/knight",
        R"({"extends": "heroes/base", "children": {"horse": {"components": {"SpriteRenderer": {}}}}})");
    manager->horseList = {{{skin}}};
    StartRun();
    EXPECT_EQ(Part("horse").sprite, skin);
    // The child's name decides, not the picture's: Mount also shows a sprite called horse, yet it
    // is left alone.
    EXPECT_EQ(Part("Mount").sprite->address, "mounts/knight/horse");
}

TEST_F(HeroBodyTest, LivingEnemiesInReachHurtOnceEachAndThenSpareIt) {
    StartRun();
    Buff(RolePropertyType::Defence, 0.25f);
    // Standing exactly at the damage range still counts as in reach.
    PlaceEnemy({manager->damageRange, 0}, 3);
    PlaceEnemy({0, -1}, 5, 2);  // Listed under many cells.
    // About 1.7 away, out of reach, and strong enough that a wrong hit could not go unnoticed. The
    // dead enemy below has the same strength.
    PlaceEnemy({1.2f, 1.2f}, 50);
    world.Add<WeaponTargetDeadTag>(PlaceEnemy({0, 1}, 50));

    ASSERT_TRUE(RunUntil([&] { return Health().isHit; }));
    EXPECT_GT(OfRun<GameplayRuntimeData>().currentGameTime, 1) << "a new hero is safe for a second";
    // Defence takes a quarter off the two hits: (3 + 5) * 0.75 = 6. Both land together, which is
    // why the sound plays once.
    EXPECT_EQ(Health().currentHp, 94);
    EXPECT_EQ(AudioManager::PlayCount("HeroHurt"), 1);
    // The next hit must wait until between 0.3 and 0.4 seconds after this one.
    RunSeconds(0.3f);
    EXPECT_EQ(Health().currentHp, 94);
    RunSeconds(0.1f);
    EXPECT_EQ(Health().currentHp, 88);

    Gameplay().PauseGame();
    RunSeconds(1);
    Gameplay().ResumeGame();
    // Two seconds of stillTime cover the one that follows, so the enemies still in reach do no
    // harm.
    OfHero<AfricaAbsourbPayComponent>().stillTime = 2;
    RunSeconds(1);
    EXPECT_EQ(Health().currentHp, 88);
    // Fourteen more hits of 6 leave 4 of the 88, and the next must stop at 0 and not go below.
    EXPECT_TRUE(RunUntil([&] { return Health().currentHp == 0; }));
}

TEST_F(HeroBodyTest, AHealInTheFrameOfAHitCountsToo) {
    StartRun();
    PlaceEnemy({1, 0}, 10);
    RunFrames(2);
    Health().currentHp = 50;
    OfHero<PlayerInjuredData>().ignoreCD = 0;
    // The heal is recorded as a change to make at the end of the frame, not as a finished value.
    // Both have to count: 50 + 25 - 10 = 65, where losing one would leave 40 or 75.
    world.endSimulation.CreateCommandBuffer().Modify<PlayerHpComponent>(
        Player::Instance->cachedEntity, [](PlayerHpComponent& health) { health.currentHp += 25; });
    RunFrames();
    EXPECT_EQ(Health().currentHp, 65);
}

TEST_F(HeroBodyTest, ExtraShotsFollowEachShotAndTravelWithIt) {
    StartRun({"sword"});
    // The fraction is dropped, so 2.7 means two extra shots.
    Buff(RolePropertyType::BulletAmount, 2.7f);
    const Entity near = PlaceEnemy({2, 0}, 0);
    const Entity far = PlaceEnemy({50, 0}, 0);
    const auto damageTo = [&](Entity enemy) { return 1000 - world.Read<WeaponTargetComponent>(enemy).currentHP; };

    ASSERT_TRUE(RunUntil([&] { return damageTo(near) > 0; }));
    // The move comes between the first shot and its extras. The near enemy is hit once for 10, and
    // both extras start from the new place and hit the far one for 20.
    Body().localPosition.x += 50;
    RunSeconds(1.5f);
    EXPECT_EQ(damageTo(near), 10);
    EXPECT_EQ(damageTo(far), 20);
}

}  // namespace
}  // namespace Ember
