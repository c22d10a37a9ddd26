/*
 * Follows the hero's weapons from the moment they are added: how they turn and fire, how item
 * levels and hero stats reach their damage and cooldown buffers, how range changes their size, and
 * how skills lend bonuses for a while. Most tests give the run its items, let frames pass so that
 * the systems copy the stats into the weapon entities, and then measure a real hit or read the
 * buffers. WeaponRootSystem holds the list of weapons, while their scene objects hang under the
 * manager's weaponRoot. Templates changed with ObjectTemplate::Define must be in place before
 * something is made from them.
 */
#include <glm/trigonometric.hpp>

#include "battle/hero_weapons/WeaponParticActive.h"
#include "battle/hero_weapons/WeaponRoundChange.h"
#include "battle/hero_weapons/WeaponUpgradeInfo.h"
#include "ecs_support/HybridConvertToEntity.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/HeroTest.h"
#include "weapons/firing/WeaponComponents.h"
#include "weapons/targets/TargetComponents.h"

namespace Ember {
namespace {

using namespace Game::UINS;
using namespace Velkor::DOTSWeaponSystem;

class HeroWeaponsTest : public HeroTest {
protected:
    static void Buff(RolePropertyType stat, float value) {
        Player::Instance->AddBuff(PlayerRuntimeBuffData::CreateBuffData(stat, value));
    }

    // Waits for the enemy's health to drop and returns by how much; hits that land in the same
    // frame are counted together. If none lands before RunUntil gives up, the result is 0 and the
    // caller's comparison fails.
    double NextHitOn(Entity enemy) {
        const auto health = [&] { return world.Read<WeaponTargetComponent>(enemy).currentHP; };
        const double before = health();
        RunUntil([&] { return health() < before; });
        return before - health();
    }
    // The angle lies between -180 and 180, so a weapon pointing left may come out with either
    // sign. Callers take the absolute value where that can happen.
    float MuzzleDegrees(std::string_view weapon) {
        const Vec3 forward = Weapon(weapon)->Owner().Find("Muzzle")->Rotation() * Axis::forward;
        return glm::degrees(std::atan2(forward.y, forward.x));
    }
};

TEST_F(HeroWeaponsTest, WeaponsRideWithTheHeroAndTurnAsTheirTemplatesSay) {
    StartRun({"sword", "bow", "aura"});
    // The sword ends at 99.9 percent of the aimed angle: 180 gives 179.82, -90 gives -89.91 and 45
    // gives 44.955. The bow knows only left and right, so steering straight down keeps it at 180.
    // The aura does not turn at all.
    for (const auto& [input, aimed, sideways] :
         {std::tuple(Vec2(-1, 0), 179.82f, 180.f), std::tuple(Vec2(0, -1), -89.91f, 180.f),
          std::tuple(Vec2(0.6f, 0.6f), 44.96f, 0.f)}) {
        Input::Steer(input);
        RunSeconds(1);
        EXPECT_NEAR(MuzzleDegrees("sword"), aimed, 0.01f);
        EXPECT_NEAR(std::abs(MuzzleDegrees("bow")), sideways, 0.01f);
        EXPECT_NEAR(MuzzleDegrees("aura"), 0, 0.01f);
        EXPECT_LT(glm::distance(Weapon("bow")->Owner().Position(), Player::Instance->Owner().Position()), 0.2f);
    }
}

TEST_F(HeroWeaponsTest, AnItemsTableEntryFollowsItsLatestWeaponAndAPauseHoldsThemAll) {
    StartRun();
    auto& root = world.GetSystem<WeaponRootSystem>();
    // The same weaponID under two skill ids makes two weapons, while repeating both ids returns
    // the one that is already there.
    const auto add = [&](int skillID) {
        return root.AddWeapon({.weaponPrefab = "weapons/base", .weaponID = 210, .skillID = skillID});
    };
    auto* first = add(210);
    auto* second = add(200);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(add(210), first);
    EXPECT_EQ(root.weapons.size(), 2);
    // The list holds both weapons, but the lookup by id leads to the one added last.
    EXPECT_EQ(root.FindWeapon(210), second);

    Input::Steer({-1, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(std::abs(MuzzleDegrees("bow")), 180, 0.01f);
    Gameplay().PauseGame();
    const Quat turned = RotationZ(1);
    // Written by hand during the pause to show that nobody overwrites them. The first frame after
    // the pause must set both again.
    second->Owner().localRotation = turned;
    second->fire = false;
    RunSeconds(0.5f);
    EXPECT_EQ(second->Owner().localRotation, turned);
    EXPECT_FALSE(second->fire);
    Gameplay().ResumeGame();
    RunFrames();
    EXPECT_NEAR(std::abs(MuzzleDegrees("bow")), 180, 0.01f);
    EXPECT_TRUE(second->fire);

    root.RemoveWeapon(210, 210);
    // Removing the first weapon also empties the entry for the shared id, although the second
    // weapon stays in the list.
    EXPECT_EQ(root.FindWeapon(210), nullptr);
    ASSERT_EQ(root.weapons.size(), 1);
    EXPECT_EQ(root.weapons[0].object.Get(), second);
    // The removed weapon's scene object is gone after a frame, which leaves one child.
    RunFrames();
    EXPECT_EQ(manager->weaponRoot->ChildCount(), 1);
}

TEST_F(HeroWeaponsTest, HitsCarryTheWeaponsLevelAndTheHerosStats) {
    // Naming the sword twice starts it at level 2. Its damage is 10 at level 1 and grows by 5 a
    // level, hence 15 here and 20 after the next one.
    StartRun({"sword", "sword"});
    const Entity enemy = PlaceEnemy({3, 0}, 0);
    EXPECT_EQ(NextHitOn(enemy), 15);
    EXPECT_EQ(AudioManager::PlayCount("Weapon-FlyingSword"), 1);

    Gameplay().AddItem(Item("sword"));
    EXPECT_EQ(NextHitOn(enemy), 20);
    // A further copy raises the level of the existing weapon and does not add a second object.
    EXPECT_EQ(manager->weaponRoot->ChildCount(), 1);

    Buff(RolePropertyType::Power, 0.5f);
    Buff(RolePropertyType::Physical, 0.5f);
    Buff(RolePropertyType::Fire, 9);
    Buff(RolePropertyType::Cooling, -0.5f);
    // The bonuses are added before they multiply: 20 * (1 + 0.5 + 0.5) = 40, where multiplying
    // them one by one would give 45. The sword is physical, so the fire bonus plays no part.
    EXPECT_EQ(NextHitOn(enemy), 40);
    EXPECT_EQ(Weapon("sword")->fireCD, 1);

    // Makes a critical hit certain. It doubles the 40 to 80, and the myth bonus stays out of it.
    Buff(RolePropertyType::CriticalChance, 101);
    Buff(RolePropertyType::MythCritDamage, 0.5f);
    EXPECT_EQ(NextHitOn(enemy), 80);
}

TEST_F(HeroWeaponsTest, TheHerosStatsFillEveryModifierButTheLevelsAndShortBuffersAreLeftAlone) {
    using enum WeaponOwnerDamageBuffer::DamageValueType;
    StartRun({"sword", "bow"});
    Buff(RolePropertyType::Power, 0.5f);
    Buff(RolePropertyType::Cooling, -0.5f);
    Buff(RolePropertyType::NatureCritDamage, 0.4f);
    Buff(RolePropertyType::MythCritDamage, 0.7f);
    Gameplay().AddItem(Item("sword"));
    // This owner has only one damage entry, too short for the full layout, so it must stay as it
    // is. One cooldown entry is all that the stats need, so that one is filled.
    const Entity npcOwner =
        world.Create(DynamicBuffer<WeaponOwnerDamageBuffer>{{~0u, Damage}}, DynamicBuffer<WeaponOwnerCdBuffer>{{}});
    RunFrames(3);

    const auto damage = world.ReadBuffer<WeaponOwnerDamageBuffer>(WeaponEntity("sword"));
    // The layout is fixed by index: 0 is general damage, 1 the weapon's level, 2 to 8 damage by
    // element, 9 and 10 general critical chance and multiplier, 11 to 17 and 18 to 24 the same two
    // by element.
    ASSERT_EQ(damage.size(), 25);
    const auto expectEntry = [&](int index, uint32_t mask, WeaponOwnerDamageBuffer::DamageValueType type) {
        SCOPED_TRACE(index);
        EXPECT_EQ(damage[index].elementMask, mask);
        EXPECT_EQ(damage[index].valueType, type);
    };
    expectEntry(0, ~0u, Damage);
    expectEntry(1, ~0u, Damage);
    expectEntry(9, 0, CriticalChance);
    expectEntry(10, 0, CriticalMultiply);
    for (int element = 0; element < 7; ++element) {
        expectEntry(2 + element, 1u << element, Damage);
        // The masks use separate groups of seven bits, from bit 7 for the chance and from bit 14
        // for the multiplier, so an entry for one cannot match the other.
        expectEntry(11 + element, 0x80u << element, CriticalChance);
        expectEntry(18 + element, 0x4000u << element, CriticalMultiply);
    }
    EXPECT_EQ(damage[0].valueMultiply, 1.5f);
    EXPECT_EQ(damage[1].valueAdd, -5);  // The sword's second level, which the stats leave as it is.
    // Nature is element 5 and myth element 6, so their entries are 18 + 5 and 18 + 6.
    EXPECT_FLOAT_EQ(damage[23].valueAdd, 0.4f);
    EXPECT_FLOAT_EQ(damage[24].valueAdd, 0.7f);

    // The sword has one cooldown entry from the stats and one for its level; the bow has only the
    // first.
    EXPECT_EQ(world.ReadBuffer<WeaponOwnerCdBuffer>(WeaponEntity("sword")).size(), 2);
    EXPECT_EQ(world.ReadBuffer<WeaponOwnerCdBuffer>(WeaponEntity("bow")).size(), 1);
    EXPECT_EQ(world.ReadBuffer<WeaponOwnerDamageBuffer>(npcOwner)[0].valueMultiply, 1);
    EXPECT_EQ(world.ReadBuffer<WeaponOwnerCdBuffer>(npcOwner)[0].valueMultiply, 0.5f);
}

TEST(WeaponGrowthTest, EachLevelAfterTheFirstAddsTheGrowthOnce) {
    // Levels above the first count as steps, and a level of 1 or less means none. At level 4 there
    // are three: add becomes -(3 * 2) = -6 and multiply 1 + 3 * 0.1 = 1.3. At level 3 increase is
    // a power, 0.5 * 0.5 = 0.25, and extra becomes -(2 * 0.5) = -1. With no steps even an increase
    // of 0 must leave the neutral 1.
    const struct {
        BuffValue growth;
        int level;
        ValueModifier expected;
    } cases[] = {
        {{.add = 2, .extra = 3, .multiply = 1.1f, .increase = 2}, 1, {0, 1, 1, 0}},
        {{.add = 2, .extra = 3, .multiply = 1.1f, .increase = 2}, 0, {0, 1, 1, 0}},
        {{.add = 2, .extra = 3, .multiply = 1.1f, .increase = 2}, -4, {0, 1, 1, 0}},
        {{.add = 2, .extra = 0, .multiply = 1.1f, .increase = 1}, 4, {-6, 1, 1.3f, 0}},
        {{.add = 0, .extra = 0.5f, .multiply = 1, .increase = 0}, 1, {0, 1, 1, 0}},
        {{.add = 0, .extra = 0.5f, .multiply = 1, .increase = 0.5f}, 3, {0, 0.25f, 1, -1}},
    };
    for (const auto& [growth, level, expected] : cases) {
        SCOPED_TRACE(level);
        WeaponOwnerDamageBuffer entry(0x4, WeaponOwnerDamageBuffer::DamageValueType::CriticalChance);
        WeaponUpgradeInfo::ResetParameters(growth, entry, level);
        EXPECT_FLOAT_EQ(entry.valueAdd, expected.valueAdd);
        EXPECT_FLOAT_EQ(entry.valueIncrease, expected.valueIncrease);
        EXPECT_FLOAT_EQ(entry.valueMultiply, expected.valueMultiply);
        EXPECT_FLOAT_EQ(entry.valueExtra, expected.valueExtra);
        // Only the four values may change; the entry keeps the mask it was made with.
        EXPECT_EQ(entry.elementMask, 0x4);
    }
}

TEST_F(HeroWeaponsTest, RangeGrowsTheReachAndThePicture) {
    StartRun({"sword", "aura", "boots"});
    Buff(RolePropertyType::Speed, 1);
    Buff(RolePropertyType::Duration, 2);
    EXPECT_EQ(NextHitOn(PlaceEnemy({5.5f, 0}, 0)), 10);
    // The boots add half to the range. The picture inside the weapon grows with it, while the
    // weapon's own object keeps its scale.
    EXPECT_EQ(Weapon("aura")->Owner().Find("Aura")->localScale, Vec3(1.5f));
    EXPECT_EQ(Weapon("aura")->Owner().localScale, Vec3(1));

    using enum WeaponOwnerBulletBuffer::BulletValueType;
    const auto modifiers = world.ReadBuffer<WeaponOwnerBulletBuffer>(WeaponEntity("sword"));
    EXPECT_EQ(ApplyModifiers(1, modifiers, Speed), 2);
    EXPECT_EQ(ApplyModifiers(1, modifiers, LifeTime), 3);

    ObjectTemplate::Define("bad",
                           R"({"extends": "weapons/base", "components": {"WeaponRoundChange": {"childIndex": 1}}})");
    // The index names no child of the template, and that has to come out when the pattern is made,
    // before an instance exists.
    EXPECT_THROW(ObjectTemplate::Load("bad")->CreatePattern(), DataError);
}

TEST_F(HeroWeaponsTest, AStretchingWeaponGrowsAlongOneAxisFromItsOwnScale) {
    for (const std::string axis : {"X", "Y"}) {
        // The axis completes the role name to ScaleX or ScaleY. The own scale of 2 along x shows
        // whether growth starts from the template's scale or from 1.
        ObjectTemplate::Define("weapons/stretch" + axis, R"({"extends": "weapons/base", "scale": [2, 1, 1],
            "components": {"WeaponRoundChange": {"roleType": "Scale)" +
                                                             axis + R"("}}})");
    }
    StartRun({"boots"});
    auto& root = world.GetSystem<WeaponRootSystem>();
    const auto* wide = root.AddWeapon({.weaponPrefab = "weapons/stretchX", .weaponID = 210, .skillID = 210});
    const auto* tall = root.AddWeapon({.weaponPrefab = "weapons/stretchY", .weaponID = 220, .skillID = 220});
    // Checked twice because the scale is set again and again: it must be 2 * 1.5 = 3 each time and
    // not grow on to 4.5.
    for (int twice = 0; twice < 2; ++twice) {
        RunFrames(3);
        EXPECT_EQ(wide->Owner().localScale, Vec3(3, 1, 0));
        EXPECT_EQ(tall->Owner().localScale, Vec3(2, 1.5f, 0));
    }

    SceneObject& effects = SceneObject::Create("Effects");
    SceneObject& spark = effects.CreateChild("Spark");
    SceneObject& lone = SceneObject::Create("Lone");
    lone.CreateChild("Below");
    auto& resizer = effects.Add<WeaponBulletRound>();
    // The flag decides what is resized: with true the object's children, with false the object
    // itself, whose children then keep their own scale.
    resizer.ScaleList = {{true, effects}, {false, lone}};
    resizer.SetScale(1);
    EXPECT_EQ(spark.localScale, Vec3(1, 1, 0));
    EXPECT_EQ(lone.localScale, Vec3(1, 1, 0));
    EXPECT_EQ(lone.Child(0).localScale, Vec3(1));
    // A change as small as 0.005 is skipped, so the scale stays exactly 1.
    resizer.SetScale(1.005f);
    EXPECT_EQ(spark.localScale, Vec3(1, 1, 0));
    resizer.SetScale(2);
    EXPECT_EQ(spark.localScale, Vec3(2, 2, 0));
}

TEST_F(HeroWeaponsTest, AFireOnceWeaponWaitsToBeAsked) {
    // Gives the sword's template the tag that holds it back, before the run creates the sword.
    ObjectTemplate::Define("weapons/aimed", R"({"extends": "weapons/base", "components": {"WeaponFireOnceTag": {}}})");
    StartRun({"sword"});
    RunSeconds(3);
    EXPECT_EQ(AudioManager::PlayCount("Weapon-FlyingSword"), 0);
    Weapon("sword")->FireOnce();
    // Five seconds are time enough for more shots, so a count of 1 shows that the request is used
    // up by the first.
    RunSeconds(5);
    EXPECT_EQ(AudioManager::PlayCount("Weapon-FlyingSword"), 1);
}

TEST_F(HeroWeaponsTest, AnotherOwnersWeaponIgnoresTheHerosStats) {
    StartRun({"gauntlet"});
    // The null takes the inherited upgrade component away, and the owner is a child of the turret,
    // not the hero.
    ObjectTemplate::Define("turret", R"({"extends": "weapons/base", "position": [25, 25, 0], "children": {"Gunner": {}},
        "components": {"WeaponUpgradeInfo": null, "DOTSWeaponObject": {"owner": "Gunner"}, "NPCWeaponObject": {"itemData": 200}}})");
    ObjectTemplate::Load("turret")->Instantiate();
    // The gauntlet gives the hero 1.3 times the damage. A turret that picked this up would hit for
    // 13.
    EXPECT_EQ(NextHitOn(PlaceEnemy({3, 0}, 0)), 10);

    // An entity with nothing but the input component has no weapon object to decide for it, and is
    // told to fire all the same.
    const Entity bare = world.Create(WeaponInputComponent{});
    RunFrames();
    EXPECT_TRUE(world.Read<WeaponInputComponent>(bare).wantToFire);
}

TEST_F(HeroWeaponsTest, StackedSkillBonusesAllGoWhenTheEffectEnds) {
    StartRun({"horn"});
    const Handle effect = Weapon("horn")->Owner().GetInChildren<ParticleSystem>();
    // Each activation adds 0.5. The first comes as the run starts, so 2 marks the second.
    EXPECT_EQ(Stats().damage.multiply, 1.5f);
    ASSERT_TRUE(RunUntil([&] { return Stats().damage.multiply == 2; }));
    EXPECT_EQ(AudioManager::PlayCount("Skill-WarHorn"), 3);  // As it arrived, and at both activations.

    // An empty magazine with a long reload keeps the horn from activating again, so no new bonus
    // can blur the timing below.
    world.Get<WeaponMagazineComponent>(WeaponEntity("horn")) = {.remainAmmo = 0, .reloadTimer = 60};
    Gameplay().PauseGame();
    RunSeconds(5);
    Gameplay().ResumeGame();
    // The effect lasts 3 seconds of play, and the 5 paused ones do not count. Both bonuses then go
    // together, from 2 straight to 1.
    RunSeconds(2.9f);
    EXPECT_EQ(Stats().damage.multiply, 2);
    EXPECT_TRUE(effect->IsEmitting());
    RunSeconds(0.2f);
    EXPECT_EQ(Stats().damage.multiply, 1);
    EXPECT_FALSE(effect->IsEmitting());
}

TEST_F(HeroWeaponsTest, ASkillThatArrivesInAPauseSoundsOnceAndActsSilently) {
    StartRun();
    Gameplay().PauseGame();
    Gameplay().AddItem(Item("horn"));
    RunFrames(5);
    ASSERT_NE(Weapon("horn"), nullptr);
    // The skill acts even in the pause. The single sound belongs to its arrival, so the activation
    // itself adds none.
    EXPECT_EQ(Stats().damage.multiply, 1.5f);
    EXPECT_EQ(AudioManager::PlayCount("Skill-WarHorn"), 1);
}

TEST_F(HeroWeaponsTest, StackedSkillBonusesAllGoWithTheWeapon) {
    StartRun({"horn"});
    // Waits for three bonuses of 0.5, so that taking back just one of them would be noticed.
    ASSERT_TRUE(RunUntil([&] { return Stats().damage.multiply == 2.5f; }));
    Gameplay().RemoveItem(Item("horn"));
    RunFrames(2);
    EXPECT_EQ(Stats().damage.multiply, 1);
}

TEST_F(HeroWeaponsTest, ALentReviveIsTakenBackUnlessUsedAndTheChanceBonusStays) {
    StartRun({"shield"});
    const auto& root = world.GetSystem<WeaponRootSystem>();
    // The shield lends one revive as it activates and takes it back within the second if it is
    // still there.
    EXPECT_EQ(TemporaryValue::reborn, 1);
    EXPECT_EQ(root.WeaponObject.Get(), Weapon("shield"));
    RunSeconds(1);
    EXPECT_EQ(TemporaryValue::reborn, 0);
    EXPECT_FALSE(root.isRebornFire);

    ASSERT_TRUE(RunUntil([] { return TemporaryValue::reborn == 1; }));
    // Stands for the hero using the revive. The weapon must then take nothing back, or the count
    // would end at -1.
    --TemporaryValue::reborn;
    RunSeconds(2);
    EXPECT_EQ(TemporaryValue::reborn, 0);
    // Two activations have each left a bonus of 1, and unlike the revive these are kept.
    EXPECT_EQ(Stats().lucky, 2);
}

TEST_F(HeroWeaponsTest, AContinuousSoundEndsAtTheSettlementAndAtTheReload) {
    StartRun({"shield"});
    Weapon("shield")->Owner().Get<WeaponParticActive>()->isStillAudio = true;
    // Counts the plays over five frames; a continuous sound is started anew in each frame, which
    // makes five.
    const auto playsInFiveFrames = [] {
        const int before = AudioManager::PlayCount("Skill-HolyShield");
        RunFrames(5);
        return AudioManager::PlayCount("Skill-HolyShield") - before;
    };
    EXPECT_EQ(playsInFiveFrames(), 5);
    settlementShown = true;
    EXPECT_EQ(playsInFiveFrames(), 0);
    // Switched off again so that the silence after the next second comes from the reload and not
    // from the settlement.
    settlementShown = false;
    RunSeconds(1);
    EXPECT_EQ(playsInFiveFrames(), 0);
}

}  // namespace
}  // namespace Ember
