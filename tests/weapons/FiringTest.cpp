/*
 * Follows weapons from their JSON to the shots they fire. The first tests bake JSON to a blob,
 * parse it, and check that levels inherit, that mistakes are named and that damaged bytes are
 * refused. The next check how a list of owner modifiers changes one number. The fixture then
 * publishes six weapons, holds a trigger over a run of frames and notes when fire commands appear,
 * which covers cooldown, magazine, gun points and scatter. The last tests change modifiers and
 * data on weapons that already exist.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "ecs_support/HybridConvertToEntity.h"
#include "weapons/DOTSWeaponSystemAccess.h"
#include "weapons/WeaponRange.h"
#include "weapons/data/OwnerModifiers.h"
#include "weapons/data/SkillDataContainer.h"
#include "weapons/effects/DOTSWeaponParticlePlayComponent.h"
#include "weapons/firing/WeaponComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using WeaponBlobTest = WeaponRange;

// Levels get successive ids, here 20 to 22, and each takes over what the level before it has. The
// third therefore keeps the cooldown 1.5 of the second and the bullet of the first. In its
// sub-skill the new damage of 8, stored as -8, replaces the 5, while the target limit, element and
// buff of the shared skill stay.
TEST_F(WeaponBlobTest, LaterLevelsStateOnlyWhatChanges) {
    const auto baked = BakeJson(R"({
        "skills": {"burst": {"element": "fire", "targets": {"range": 2, "max": 9}, "onEnd": {"damage": 5, "buff": "push"}}},
        "weapons": {"fireball": [
            {"id": 20, "cooldown": 2, "extraShots": true, "bullet": {"template": "b", "life": 1, "speed": 8},
             "onEnd": {"then": {"burst": {"extends": "burst"}}}},
            {"cooldown": 1.5},
            {"onEnd": {"then": {"burst": {"onEnd": {"damage": 8}}}}}]}})");
    const auto data = Blob<WeaponSystemDataCollection>::Parse(baked.bytes, "test");

    EXPECT_EQ(data->weaponData[data->WeaponIndex(20)].cd, 2);
    EXPECT_EQ(data->weaponData[data->WeaponIndex(22)].cd, 1.5f);
    const SkillData& third = data->skillData[data->SkillIndex(22)];
    EXPECT_EQ(data->bulletData[third.bulletID].assetPath.View(), "b");
    EXPECT_TRUE(baked.extraShotSkills.contains(third.id));
    const SkillData& burst = data->skillData[third.subSkillsWhenEnd[0]];
    EXPECT_EQ(burst.targetingData.max, 9);
    EXPECT_EQ(burst.valuesWhenEnd[0].value, -8);
    EXPECT_EQ(burst.valuesWhenEnd[0].elementMask, 2u);
    EXPECT_EQ(burst.valuesWhenEnd[1].value, 7);
    EXPECT_EQ(data->skillData[data->SkillIndex(99)].targetingData.max, 0) << "an unknown id does nothing";
}

TEST_F(WeaponBlobTest, MistakesInTheFilesAreNamed) {
    // Each file holds one mistake, and the message must contain the words beside it. In the
    // second, level two of "a" takes id 2 by counting up and so collides with "b".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"weapons": {"a": [{"id": 1, "cooldown": 1}, {"coldown": 2}]}})", "coldown: unknown field"},
        {R"({"weapons": {"a": [{"id": 1, "cooldown": 1}, {}], "b": {"id": 2, "cooldown": 1}}})", "duplicate id 2"},
        {R"({"weapons": {"a": {"id": 1, "cooldown": 1, "magazine": 3}}})", "reload time"},
        {R"({"skills": {"a": {"onEnd": {"then": {"x": "b"}}}}})", "no such skill"},
        {R"({"skills": {"a": {"onEnd": {"then": {"x": {"extends": "a"}}}}}})", "contains itself"},
        {R"({"skills": {"a": {"delay": 1e6}}})", "delay: the number is out of range"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { BakeJson(json); }, ThrowsMessage<DataError>(HasSubstr(message))) << json;
    }
}

TEST_F(WeaponBlobTest, AFileThatBreaksAnInvariantIsRefused) {
    const std::string sound =
        BakeJson(R"({"weapons": {"a": {"id": 1, "cooldown": 1, "onEnd": {"effect": "e", "then": {"x": {}}}}}})").bytes;
    const auto data = Blob<WeaponSystemDataCollection>::Parse(sound, "test");
    // Overwrites one field in a fresh copy of the sound bytes. A field lies as far behind the
    // header in the file as it lies behind the start of the parsed data. The type of value sets
    // how many bytes are written, so it must fit the field: 2.0 writes eight, 5 writes four.
    const auto expectRefusal = [&](const void* field, auto value, const char* message) {
        std::string damaged = sound;
        const auto position = static_cast<const char*>(field) - reinterpret_cast<const char*>(data.Get());
        std::memcpy(&damaged[sizeof(BlobHeader) + position], &value, sizeof value);
        EXPECT_THAT([&] { Blob<WeaponSystemDataCollection>::Parse(damaged, "test"); },
                    ThrowsMessage<BlobError>(HasSubstr(message)));
    };
    const SkillData& skill = data->skillData[1];
    expectRefusal(&skill.id, 5, "not the skill's index");
    expectRefusal(&skill.bulletID, 1, "bulletID");
    expectRefusal(&skill.particleID, -1, "particleID");
    expectRefusal(&skill.subSkillsWhenEnd[0], 3, "sub-skill");
    expectRefusal(&skill.valuesWhenEnd[0].value, 2.0, "effect lies outside");
    expectRefusal(&skill.valuesWhenEnd, 1 << 20, "end stage");
    expectRefusal(&data->vfxData, uint64_t{0}, "record 0 is missing");
    expectRefusal(&data->weaponIndicesRemapping.data[0].value, 2, "weaponIndicesRemapping");
}

TEST_F(WeaponBlobTest, ASupersededBlobIsLetGo) {
    Publish(R"("a": {"id": 1, "cooldown": 1})");
    Publish(R"("a": {"id": 1, "cooldown": 3})");
    EXPECT_EQ(Data().weaponData[1].cd, 3);
    for (const Entity holder : All<SkillDataStorage>()) EXPECT_FALSE(world->Read<SkillDataStorage>(holder).data);
}

TEST(OwnerModifiersTest, EntriesOfOneKindCombine) {
    using Entry = WeaponOwnerBulletBuffer;
    using enum Entry::BulletValueType;
    // Entries hold add, increase, multiply and extra. The adds are summed, each kind of factor
    // combines as 1 plus the sum of its distances from 1, and the extra comes last: (10 + 2) * 2 *
    // 2 + 3 = 51. Entries of another kind do not count, and the result may be negative.
    const std::pair<std::vector<Entry>, float> cases[] = {
        {{}, 10},
        {{Entry(Speed, {1, 2, 1.5f, 0}), Entry(Speed, {1, 1, 1.5f, 3})}, 51},
        {{Entry(LifeTime, {5, 2, 2, 5})}, 10},
        {{Entry(Speed, {.valueAdd = -12})}, -2},
    };
    for (const auto& [entries, expected] : cases) EXPECT_EQ(ApplyModifiers<Entry>(10, entries, Speed), expected);
}

TEST(OwnerModifiersTest, OnlyRangeEntriesReachTheRange) {
    using Entry = WeaponOwnerTargetingBuffer;
    const auto otherKind = static_cast<Entry::TargetingValueType>(1);
    const std::pair<std::vector<Entry>, float> cases[] = {
        {{Entry(otherKind, {.valueAdd = 4, .valueExtra = 1})}, 5},
        {{Entry(Entry::TargetingValueType::Range, {.valueAdd = 1, .valueMultiply = 1.5f})}, 9},
        {{Entry(Entry::TargetingValueType::Range, {.valueIncrease = 0.5f, .valueExtra = -1})}, 1.5f},
    };
    for (const auto& [entries, expected] : cases) {
        EXPECT_EQ(ApplyModifiers<Entry>(5, entries, Entry::TargetingValueType::Range), expected);
    }
}

class WeaponFiringTest : public WeaponRange {
protected:
    WeaponFiringTest() {
        Publish(R"("plain": {"id": 1, "cooldown": 0.5}, "rapid": {"id": 2, "cooldown": 0},
            "clip": {"id": 3, "cooldown": 0, "magazine": 3, "reload": 1},
            "scatter": {"id": 4, "cooldown": 0, "magazine": 3, "reload": 1, "effect": "flash", "accuracy": {"min": 0.1, "loss": 0.125}},
            "slow": {"id": 5, "cooldown": 2, "magazine": 2, "reload": 3}, "steady": {"id": 6, "cooldown": 0.15625})");
    }

    /// Holds the trigger, and gives the frames, counted from 1, in which a shot left.
    std::vector<int> ShotFrames(Entity weapon, int frames, float seconds) {
        world->Get<WeaponInputComponent>(weapon).wantToFire = true;
        std::vector<int> shots;
        for (int frame = 1; frame <= frames; ++frame) {
            Step(1, seconds);
            // Commands are looked up in the whole world and add one number each, so a salvo of
            // four repeats its frame four times.
            for (const Entity command : All<WeaponFireCommand>()) {
                shots.push_back(frame);
                muzzles.push_back(Where(command).y);
            }
        }
        return shots;
    }

    std::vector<float> muzzles;
};

TEST_F(WeaponFiringTest, TheCooldownComesFirstAndCarriesNoRest) {
    const float sixteenth = 1.f / 16;
    const struct {
        const char* name;
        int weapon;
        float seconds;
        int frames;
        std::optional<float> reloadTime;
        std::vector<int> shots;
    } cases[] = {
        {"a cooldown of two and a half frames fires every third", 6, sixteenth, 12, {}, {3, 6, 9, 12}},
        {"a cooldown of 0.5 in frames of 0.08 s", 1, 0.08f, 21, {}, {7, 14, 21}},
        {"no cooldown", 2, sixteenth, 5, {}, {1, 2, 3, 4, 5}},
        {"a reload of four frames", 3, sixteenth, 12, 0.25f, {1, 2, 3, 8, 9, 10}},
        {"a reload of 0 never ends", 3, sixteenth, 12, 0.f, {1, 2, 3}},
        {"nor does one of -1", 3, sixteenth, 12, -1.f, {1, 2, 3}},
    };
    for (const auto& one : cases) {
        const Entity weapon = AddWeapon(one.weapon);
        // Replaces the baked reload time of 1 s. With 0.25 s, frames 4 to 7 go to the reload and
        // the fourth shot leaves in frame 8.
        if (one.reloadTime) world->Get<WeaponRuntimeComponent>(weapon).reloadTime = *one.reloadTime;
        EXPECT_EQ(ShotFrames(weapon, one.frames, one.seconds), one.shots) << one.name;
        // ShotFrames counts the commands of the whole world, so this weapon has to stop before the
        // next case.
        world->Get<WeaponInputComponent>(weapon).wantToFire = false;
    }
}

// A reload of 1 s lasts sixteen frames: three shots, frames 4 to 19 for the reload, then shots in
// 20 and 21. The request comes with one round left and costs sixteen frames again.
TEST_F(WeaponFiringTest, AMagazineReloadsWhenEmptyOrAsked) {
    const Entity weapon = AddWeapon(3);
    const float sixteenth = 1.f / 16;
    EXPECT_THAT(ShotFrames(weapon, 21, sixteenth), ElementsAre(1, 2, 3, 20, 21));
    world->Get<WeaponInputComponent>(weapon).wantToReload = true;
    EXPECT_THAT(ShotFrames(weapon, 17, sixteenth), ElementsAre(17));
}

// With three points the turn goes 1, 2, 0. Once point 1 is invalid it goes 2, 0, 2.
TEST_F(WeaponFiringTest, GunPointsTakeTurnsFromTheSecondAndSkipInvalidOnes) {
    const Entity weapon = AddWeapon(2, 3);
    ShotFrames(weapon, 3, frameSeconds);
    world->Get<DynamicBuffer<WeaponGunPointComponent>>(weapon)[1].isValid = false;
    ShotFrames(weapon, 3, frameSeconds);
    EXPECT_THAT(muzzles, ElementsAre(1, 2, 0, 2, 0, 2));
}

TEST_F(WeaponFiringTest, WithoutAGunPointNothingIsFired) {
    EXPECT_THAT(ShotFrames(AddWeapon(2, 0), 3, frameSeconds), IsEmpty());
}

TEST_F(WeaponFiringTest, ASalvoCostsOneRoundAndScatters) {
    const Entity weapon = AddWeapon(4, 1, 4);
    // A copy taken before the shot, so the test can draw the same numbers as the weapon.
    Random random = world->Read<WeaponAccurateComponent>(weapon).randomNumber;
    EXPECT_THAT(ShotFrames(weapon, 1, frameSeconds), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(All<DOTSWeaponParticlePlayComponent>().size(), 1u);
    EXPECT_EQ(All<WeaponGunPointFiredTag>().size(), 1u);
    EXPECT_EQ(world->Read<WeaponMagazineComponent>(weapon).remainAmmo, 2);
    // Each of the four bullets costs 0.125 of accuracy, while the whole salvo costs one of three
    // rounds.
    EXPECT_EQ(world->Read<WeaponAccurateComponent>(weapon).currentAccurate, 0.5f);
    for (const Entity command : All<WeaponFireCommand>()) {
        // Each bullet takes two draws and the pitch comes from the second, so the first is dropped
        // here to stay in step. A positive pitch tips the shot down.
        random.NextFloat();
        const float pitch = 0.25f * random.NextFloat(-pi / 8, pi / 8);
        EXPECT_NEAR((world->Read<Rotation>(command).value * Axis::forward).y, -std::sin(pitch), 1e-5);
    }
}

// The first entry works on the cooldown of 2, the second on the reload time of 3, and a third is
// ignored. With an increase of 0.5 and an extra of 1 the reload takes 3 * 0.5 + 1 = 2.5. The
// cooldown may fall below zero.
TEST_F(WeaponFiringTest, TheCooldownEntriesAreTheFirstTwo) {
    using Entry = WeaponOwnerCdBuffer;
    const struct {
        std::vector<Entry> entries;
        float cd, reloadTime;
    } cases[] = {
        {{Entry{{.valueAdd = -0.5f}}}, 1.5f, 3},
        {{Entry::Default}, 2, 3},
        {{Entry::Default, Entry{{.valueIncrease = 0.5f, .valueExtra = 1}}}, 2, 2.5f},
        {{Entry{{.valueMultiply = 2}}, Entry{{.valueAdd = 1}}, Entry{{.valueAdd = 100}}}, 4, 4},
        {{Entry{{.valueAdd = -3}}}, -1, 3},
    };
    for (const auto& one : cases) {
        const Entity weapon = AddWeapon(5);
        auto& buffer = world->AddBuffer<WeaponOwnerCdBuffer>(weapon);
        for (const Entry& entry : one.entries) buffer.Add(entry);
        Step();
        EXPECT_EQ(world->Read<WeaponRuntimeComponent>(weapon).cd, one.cd);
        EXPECT_EQ(world->Read<WeaponRuntimeComponent>(weapon).reloadTime, one.reloadTime);
    }
    const Entity untouched = AddWeapon(5);
    world->AddBuffer<WeaponOwnerCdBuffer>(untouched);
    Step();
    EXPECT_EQ(world->Read<WeaponRuntimeComponent>(untouched).cd, 2) << "an empty buffer changes nothing";
}

TEST_F(WeaponFiringTest, APerfectWeaponsSalvoFliesStraight) {
    ShotFrames(AddWeapon(2, 1, 4), 1, frameSeconds);
    ASSERT_EQ(All<WeaponFireCommand>().size(), 4u);
    for (const Entity command : All<WeaponFireCommand>()) {
        EXPECT_NEAR(glm::dot(world->Read<Rotation>(command).value * Axis::forward, Axis::right), 1, 1e-6);
    }
}

TEST_F(WeaponFiringTest, CooldownModifiersAndDataChangesReachALiveWeapon) {
    const Entity weapon = AddWeapon(1);
    const auto runtime = [&] { return world->Read<WeaponRuntimeComponent>(weapon); };
    const auto changeTo = [&](int id) {
        DOTSWeaponSystemAccess::ChangeDOTSWeaponData(*world->Read<Companion<DOTSWeaponObject>>(weapon), id, id);
        Step();
    };
    world->AddBuffer<WeaponOwnerCdBuffer>(weapon).Add({{.valueAdd = -0.125f}});
    Step();
    EXPECT_EQ(runtime().cd, 0.375f);

    // Weapon 3 has a magazine and weapon 1 has none, so this change adds a full one, and the way
    // back removes the component.
    changeTo(3);
    EXPECT_EQ(runtime().owner, weapon);
    EXPECT_EQ(world->Read<WeaponFiringComponent>(weapon).cdTimer, 0);
    EXPECT_EQ(world->Read<WeaponMagazineComponent>(weapon).remainAmmo, 3);
    // Lands behind the entry added above, because AddBuffer keeps an existing buffer, and so acts
    // on the reload time: 1 * 0.5.
    world->AddBuffer<WeaponOwnerCdBuffer>(weapon).Add({{.valueMultiply = 0.5f}});
    Step();
    EXPECT_EQ(runtime().reloadTime, 0.5f);

    changeTo(1);
    EXPECT_FALSE(world->Has<WeaponMagazineComponent>(weapon));
}

TEST_F(WeaponFiringTest, AnEarlyChangeKeepsTheTargetingOverride) {
    const Entity scout = world->Create(Translation{});
    const Entity weapon = world->Create(WeaponRuntimeInitialComponent{scout, scout, 1, 1});
    // The change is asked for before the weapon has had its first frame. It must still take
    // effect, without losing the scout as the place where searches start.
    world->Create(WeaponRuntimeChangeCommand{weapon, 3, 3});
    Step(2);
    EXPECT_EQ(world->Read<WeaponRuntimeComponent>(weapon).maxAmmo, 3);
    EXPECT_EQ(world->Read<WeaponRuntimeComponent>(weapon).targetQueryOverrideTransform, scout);
}

}  // namespace
}  // namespace Ember::Velkor::DOTSWeaponSystem
