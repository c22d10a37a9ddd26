/*
 * Checks how a fire command becomes damage, buffs, sub-skills and deaths. Two plain functions come
 * first, one for the size of a hit point change and one for its split between shield and hit
 * points. The fixture's tests then run whole frames: skills are published, targets and commands
 * are added, Step runs the systems, and hit points, records and tags are read. Records add up over
 * the steps of a test. The last tests compare the target search with brute force and check the
 * cell map.
 */
#include <gmock/gmock.h>

#include "ecs_support/HybridConvertToEntity.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/WeaponRange.h"
#include "weapons/execution/DamageFormula.h"
#include "weapons/targets/DOTSTargetObject.h"
#include "weapons/targets/TargetSearch.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using FireType = WeaponFireCommand::WeaponFireType;
using Modifier = WeaponOwnerDamageBuffer;
using enum Modifier::DamageValueType;

// Amounts are added first, then multiplied, then the extra is added. In the row of -2207 the
// factors 1.5 and 1.5 combine to 1 + 0.5 + 0.5 = 2, which gives (-1000 - 100) * 2 - 7; the
// increases 9 and 1 are left out.
TEST(DamageFormulaTest, WorkedNumbers) {
    const struct {
        const char* name;
        std::vector<Modifier> modifiers;
        // An entry counts if its mask shares a bit with the value's mask, 1. Masks 1 and 3 do, so
        // the best defence is 0.5, and 1 - 0.999 * 0.5 = 0.5005 of the damage passes.
        std::vector<WeaponTargetDefenceBuffer> defences;
        // Subtracted before the defence is held between 0 and 1: 1.2 - 0.1 still counts as 1, and
        // 0.25 - 1 counts as 0.
        float defenceBreak;
        // The hit is critical if this lies strictly below the chance. The chance entry with mask 2
        // counts as well, so the element does not matter there. The critical factor is 1.5, and an
        // entry of 1 makes it 2.5.
        int roll;
        double expected;
    } cases[] = {
        {"bare", {}, {}, 0, 0, -1000},
        {"the best matching defence", {}, {{1, Half(0.25f)}, {3, Half(0.5f)}, {2, Half(1)}}, 0, 0, -500.5},
        {"a thousandth always passes", {}, {{1, Half(1.2f)}}, 0.1f, 0, -1},
        {"a break gives no bonus", {}, {{1, Half(0.25f)}}, 1, 0, -1000},
        {"increase plays no part", {{1, Damage, {-100, 9, 1.5f, -7}}, {1, Damage, {0, 1, 1.5f, 0}}}, {}, 0, 0, -2207},
        {"another element", {{2, Damage, {-100}}}, {}, 0, 0, -1000},
        {"chance 100 beats 99", {{2, CriticalChance, {100}}}, {}, 0, 99, -1500},
        {"chance 100 loses to 100", {{1, CriticalChance, {100}}}, {}, 0, 100, -1000},
        {"chance 0 never", {{1, CriticalMultiply, {1}}}, {}, 0, 0, -1000},
        {"critical factors add", {{1, CriticalChance, {101}}, {1, CriticalMultiply, {1}}}, {}, 0, 100, -2500},
    };
    for (const auto& one : cases) {
        const SkillValueData value{SkillValueData::Type::SetValue, 1, Half(one.defenceBreak), -1000};
        EXPECT_NEAR(ComputeHpChange(value, one.modifiers, one.defences, one.roll).amount, one.expected, 1e-3)
            << one.name;
    }
}

// The part of the damage that the shield cannot cover goes on to the hit points: 3 - 5 leaves -2,
// and 100 becomes 98. A shield already below zero is not touched again. Changes smaller than one
// are dropped, as with the 0.5 left over from 4.5 - 5. Heals pass the shield by and may exceed
// maxHp.
TEST(DamageFormulaTest, TheShieldGoesFirst) {
    const struct {
        double shield, amount, shieldAfter, hpAfter;
    } cases[] = {{3, -5, -2, 98},  {4.5, -5, -0.5, 100}, {9, -5, 4, 100},
                 {-2, -5, -2, 95}, {3, -0.5, 3, 100},    {3, 50, 3, 150}};
    for (const auto& one : cases) {
        WeaponTargetComponent target{.currentShield = one.shield, .maxHp = 100, .currentHP = 100};
        ApplyHpChange(target, {one.amount});
        EXPECT_EQ(target.currentShield, one.shieldAfter);
        EXPECT_EQ(target.currentHP, one.hpAfter);
    }
}

class WeaponExecutionTest : public WeaponRange {
protected:
    enum Id { strike = 1, curse, sweep, echo };

    WeaponExecutionTest() {
        Publish(R"("strike": {"id": 1, "cooldown": 1, "onEnd": {"damage": 40}, "onHit": {"damage": 40, "buff": "any"}},
            "curse": {"id": 2, "cooldown": 1, "onEnd": {"buff": "any"}},
            "sweep": {"id": 3, "cooldown": 1, "targets": {"range": 3, "max": 4}, "onEnd": {"damage": 10}},
            "echo": {"id": 4, "cooldown": 1, "onEnd": {"then": {"x": {"delay": 0.5, "targets": {"range": 3}, "onEnd": {"damage": 10}}}}})");
    }

    void Hit(Id id, Entity target, FireType stage = FireType::End) {
        Fire(id, {.fireType = stage, .calledByBullet = true, .target = target});
    }
};

// The damage cooldown does not part hits of the same frame, so three strikes of 40 give 100 - 120
// = -20. Curse does no damage and leaves no record. The dead tag follows one frame later.
TEST_F(WeaponExecutionTest, EveryHitOfAFrameCountsAndTogetherTheyKill) {
    const Entity target = AddTarget({1, 0});
    world->Add<WeaponTargetDamageCdComponent>(target);
    for (const Id id : {strike, strike, strike, curse}) Hit(id, target);
    Step();
    EXPECT_EQ(records.size(), 3u);
    EXPECT_EQ(Hp(target), -20);
    EXPECT_FALSE(world->Has<WeaponTargetDeadTag>(target));
    Step();
    EXPECT_TRUE(world->Has<WeaponTargetDeadTag>(target));
    EXPECT_TRUE(All<WeaponTargetDeadMessage>().empty());
}

// The giant takes all four places of sweep's list. Each place makes a record, but the one command
// takes its 10 hit points once.
TEST_F(WeaponExecutionTest, ATargetListedSeveralTimesLosesHitPointsOnce) {
    giant = AddTarget({0.5f, 0.5f});
    Fire(sweep);
    Step();
    EXPECT_EQ(records.size(), 4u);
    EXPECT_EQ(Hp(giant), 90);
}

// A frame takes thirty commands, and one still waiting for its delay uses up a turn: first the
// delayed one and 29 strikes, then the last strike.
TEST_F(WeaponExecutionTest, ThirtyCommandsGetATurnReadyOrNot) {
    const Entity target = AddTarget({1, 0}, 1e6);
    Fire(strike, {.delayTimer = 9});
    for (int i = 0; i < 30; ++i) Hit(strike, target);
    Step();
    EXPECT_EQ(records.size(), 29u);
    Step();
    EXPECT_EQ(records.size(), 30u);
}

// The cooldown stops the damage of the second collision but not its buff, and the end stage still
// does its 40 meanwhile.
TEST_F(WeaponExecutionTest, ACollisionOnlyCooldownBlocksOnlyTheDamageOfCollisions) {
    const Entity target = AddTarget({1, 0}, 1000);
    world->Add(target, WeaponTargetDamageCdComponent{.isCollisionOnly = true});
    const auto hpAfter = [&](FireType stage) {
        Hit(strike, target, stage);
        Step();
        return Hp(target);
    };
    EXPECT_EQ(hpAfter(FireType::Collide), 960);
    EXPECT_EQ(hpAfter(FireType::Collide), 960);
    EXPECT_EQ(All<DOTSWeaponAddBuffCommand>().size(), 2u);
    EXPECT_EQ(hpAfter(FireType::End), 920);
    Step(7);
    EXPECT_EQ(hpAfter(FireType::Collide), 880);
}

// Echo has no effect of its own. Its sub-skill waits 0.5 s and then searches for its own targets,
// which is why a null target does not stop it.
TEST_F(WeaponExecutionTest, ASubSkillFollowsEvenAMissAfterItsDelay) {
    const Entity target = AddTarget({1, 0});
    Hit(echo, {});
    Step(30);
    EXPECT_EQ(Hp(target), 100);
    Step(2);
    EXPECT_EQ(Hp(target), 90);
}

TEST_F(WeaponExecutionTest, ASearchStartsAtTheOverrideAndNeedsAProvider) {
    const Entity target = AddTarget({20, 0});
    Fire(sweep);
    Fire(sweep, {.overrideTargetQueryTransform = target});
    Step();
    EXPECT_EQ(Hp(target), 90);
    DOTSWeaponSystemAccess::UnregisterSpatialHashmapProvider(*world);
    Fire(sweep, {.overrideTargetQueryTransform = target});
    Step();
    EXPECT_EQ(Hp(target), 90);
}

// Both are hit while depth is ignored. With depth, the distances are sqrt(1 + 4) = 2.24 and sqrt(1
// + 12.25) = 3.64, and sweep reaches 3.
TEST_F(WeaponExecutionTest, DepthCountsOnlyInAWorldThatIsNotFlat) {
    const Entity near = AddTarget({}), deep = AddTarget({});
    world->Set(near, Translation{{1, 0, -2}});
    world->Set(deep, Translation{{1, 0, 3.5f}});
    for (const bool isFlat : {true, false}) {
        flat = isFlat;
        Fire(sweep);
        Step();
    }
    EXPECT_EQ(Hp(near), 80);
    EXPECT_EQ(Hp(deep), 90);
}

// Strike has no element and meets the defence of index 0: 40 * 0.5005 = 20.02, of which the shield
// takes 5. The second strike falls within the damage cooldown.
TEST_F(WeaponExecutionTest, ATemplateGivesATargetItsShieldDefenceAndCooldown) {
    ObjectTemplate::RegisterComponents<DOTSTargetObject, DOTSCore::HybridConvertToEntity>();
    ObjectTemplate::Define("crate", R"({"components": {"HybridConvertToEntity": {}, "DOTSTargetObject": {
        "hp": 100, "shield": 5, "hasDamageCd": true,
        "defences": [{"elementIndex": 0, "defence": 0.5}, {"elementIndex": 3, "defence": 1}]}}})");
    const SceneObject& object = ObjectTemplate::Load("crate")->Instantiate();
    Step();
    const Entity crate = object.Get<DOTSCore::HybridConvertToEntity>()->Entity();
    for (int frame = 0; frame < 2; ++frame) {
        Hit(strike, crate);
        Step();
    }
    EXPECT_NEAR(Hp(crate), 100 - (20.02 - 5), 1e-4);
}

TEST_F(WeaponExecutionTest, EachTargetDiesItsOwnWay) {
    using enum WeaponTargetDestructionComponent::DestroyMethod;
    const Entity destroyed = AddTarget({0, 0}, 1), disabled = AddTarget({0, 0}, 1);
    world->Set(destroyed, WeaponTargetDestructionComponent{Destroy});
    world->Set(disabled, WeaponTargetDestructionComponent{Disable});
    SceneObject& crate = SceneObject::Create("Crate");
    auto& target = crate.Add<DOTSTargetObject>();
    target.deathMethod = DOTSTargetObject::DeathMethod::Destroy;
    int deaths = 0;
    target.OnDead.Connect(crate, [&] { ++deaths; });
    const auto& hybrid = crate.Add<DOTSCore::HybridConvertToEntity>();
    Step();

    for (const Entity victim : {destroyed, destroyed, disabled, hybrid.Entity()}) Hit(strike, victim);
    Step(3);
    EXPECT_FALSE(world->Exists(destroyed));
    EXPECT_TRUE(world->Has<Disabled>(disabled));
    EXPECT_TRUE(world->Exists(hybrid.Entity()));
    EXPECT_EQ(deaths, 1);
}

TEST_F(WeaponExecutionTest, CustomRecordsKeepTheWholePartOfTheDamage) {
    // The sign turns and the fraction is cut. Damage beyond 32 bits stops at the maximum, and a
    // heal of 2 wraps round to 2^32 - 2.
    for (const auto& [value, damage] : {std::pair{-12.7, 12u}, {-0.5, 0u}, {-1e12, 0xFFFFFFFFu}, {2.0, 0xFFFFFFFEu}}) {
        DOTSWeaponSystemAccess::CreateCustomBattleRecord(world->endSimulation.CreateCommandBuffer(), {}, {}, Vec3(0),
                                                         value, 1);
        Step();
        EXPECT_EQ(records.back().damage, damage);
    }
}

/// The search is exact while it finds no more than three candidates for each target wanted. Past that it must still
/// give the full count, each once and each a true candidate.
TEST_F(WeaponExecutionTest, TheSearchAgreesWithBruteForceOnRandomCrowds) {
    using Preference = SkillTargetingData::PreferringDistance;
    Random random(7);
    const auto anywhere = [&] { return Vec2{random.NextFloat(-12, 12), random.NextFloat(-12, 12)}; };
    std::vector<Entity> eligible;
    for (int i = 0; i < 600; ++i) {
        const Entity entity = AddTarget(anywhere());
        switch (i % 8) {
            case 0: world->Add<WeaponTargetDeadTag>(entity); break;
            case 1: world->Set(entity, SpatialHashmapTargetLayer{2}); break;
            case 2: world->Remove<WeaponTargetComponent>(entity); break;
            default: eligible.push_back(entity);
        }
    }
    Step();
    // The owner's modifier doubles the range and the trials state half of it, so the search should
    // reach exactly as far as the brute force below.
    const Entity owner = world->Create(DynamicBuffer{WeaponOwnerTargetingBuffer({}, {.valueMultiply = 2})});

    TargetSearch search;
    int exactTrials = 0;
    for (uint32_t trial = 0; trial < 1000; ++trial) {
        const bool isLine = trial % 2;
        const auto preference = static_cast<Preference>(trial % 5);
        const float range = random.NextFloat(0.1f, 12), halfWidth = random.NextFloat(0.1f, 0.5f);
        const SkillTargetingData targeting{isLine ? SkillTargetingData::Type::Line : SkillTargetingData::Type::Sphere,
                                           preference,
                                           0,
                                           static_cast<uint16_t>(random.NextInt(1, 40)),
                                           range / 2,
                                           halfWidth,
                                           1};
        const Pose origin{Vec3(anywhere(), 0), RotationZ(random.NextFloat(0, 2 * pi)) * facingRight};

        std::vector<Entity> inside;
        std::ranges::copy_if(eligible, std::back_inserter(inside), [&](Entity entity) {
            const Vec3 offset = Where(entity) - origin.position;
            // The point nearest to the target on the stretch from the origin to the range ahead.
            // The clamp gives the line rounded ends, so a target slightly behind the origin can
            // count too.
            const Vec3 alongLine = origin.Forward() * std::clamp(glm::dot(offset, origin.Forward()), 0.f, range);
            return isLine ? glm::length(offset - alongLine) <= halfWidth : glm::length(offset) <= range;
        });
        std::ranges::sort(inside, {}, [&](Entity entity) { return LengthSquared(Where(entity) - origin.position); });
        if (preference == Preference::Furthest) std::ranges::reverse(inside);

        std::vector<Entity> found;
        search.SearchTargets(*world, TargetGrid(*this), {targeting, origin, owner, trial}, found);
        SCOPED_TRACE(trial);
        ASSERT_EQ(found.size(), std::min<size_t>(targeting.max, inside.size()));
        ASSERT_EQ(std::set(found.begin(), found.end()).size(), found.size());
        for (const Entity entity : found) ASSERT_EQ(std::ranges::count(inside, entity), 1);
        if ((preference == Preference::Nearest || preference == Preference::Furthest) &&
            inside.size() <= 3u * targeting.max) {
            ASSERT_TRUE(std::equal(found.begin(), found.end(), inside.begin()));
            ++exactTrials;
        }
    }
    // At most 400 trials prefer the nearest or the furthest. This guards against a crowd so dense
    // that the exact comparison is hardly ever reached.
    EXPECT_GT(exactTrials, 200);
}

// Cells round down, so -0.5 lies in cell -1, and a flat world drops the depth of 9. The literal
// pins the hash function.
TEST(CellMapTest, KeysAreFixedAndCellsKeepTheirOrderAcrossRebuilds) {
    EXPECT_EQ(CellOf({-0.5f, 3.2f, 9}, 1, true), Int3(-1, 3, 0));
    EXPECT_EQ(CellKey({-1, 3, 0}), 0x5E05872F);

    CellMap<int> map;
    EXPECT_TRUE(map.At(0).empty());
    // Each key gets three values and must return them in the order of adding: with 3 cells, key 1
    // holds 1, 4 and 7. Shrinking from 1000 cells to 3 shows that nothing of the larger map
    // survives Clear and Build.
    for (const int cells : {1000, 3}) {
        map.Clear();
        for (int i = 0; i < 3 * cells; ++i) map.Add(i % cells, i);
        map.Build();
        for (int key = 0; key < cells; ++key) {
            ASSERT_TRUE(std::ranges::equal(map.At(key), std::array{key, key + cells, key + 2 * cells}));
        }
        EXPECT_TRUE(map.At(cells).empty());
    }
}

}  // namespace
}  // namespace Ember::Velkor::DOTSWeaponSystem
