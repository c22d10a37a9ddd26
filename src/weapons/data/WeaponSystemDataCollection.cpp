/*
 * Fixes the binary layout of the weapon blob at compile time and checks the contents of a loaded
 * one. The assertions tie record sizes and field offsets to the file, since no parsing step lies
 * between its bytes and the structs. `Validate` works from the outside in: first the main tables,
 * then the id maps that lead into two of them, then the records, whose indices are compared with
 * the sizes of tables already checked.
 */
#include "weapons/data/WeaponSystemDataCollection.h"

#include <cstddef>

#include <fmt/core.h>

namespace Ember::Velkor::DOTSWeaponSystem {

// The records are read in place, so their layout is the file format.
#define PIN(Record, field, position) static_assert(offsetof(Record, field) == (position))
// Five arrays of 8 bytes fill the first 40, and four maps of 20 bytes bring the total to 120. The
// assertions see sizes and positions but not types: turning a float into an int32_t would still
// compile, yet read the stored bits differently.
static_assert(sizeof(WeaponSystemDataCollection) == 120);
PIN(WeaponSystemDataCollection, weaponData, 8);
PIN(WeaponSystemDataCollection, skillData, 16);
PIN(WeaponSystemDataCollection, vfxData, 24);
PIN(WeaponSystemDataCollection, bulletIndicesRemapping, 40);
PIN(WeaponSystemDataCollection, weaponIndicesRemapping, 60);
PIN(WeaponSystemDataCollection, skillIndicesRemapping, 80);
PIN(WeaponSystemDataCollection, vfxIndicesRemapping, 100);

static_assert(sizeof(BulletData) == 68 && sizeof(VFXData) == 68);
PIN(BulletData, assetPath, 4);
PIN(VFXData, address, 4);

// `magazine` takes bytes 4 and 5, and the float after it needs a multiple of 4, so bytes 6 and 7
// are padding that the file must contain too.
static_assert(sizeof(WeaponData) == 92);
PIN(WeaponData, magazine, 4);
PIN(WeaponData, reloadDuration, 8);
PIN(WeaponData, cd, 12);
PIN(WeaponData, accurate, 16);
PIN(WeaponData, accurateLose, 20);
PIN(WeaponData, accurateRecover, 24);
PIN(WeaponData, assetPath, 28);

// The nested records set the later offsets: targeting data at 148 plus 24 gives 172, plus 6 gives
// 178, padded to 180, plus 44 gives 224. From there the arrays follow in steps of 8. Growing a
// nested record therefore moves all that comes behind it.
static_assert(sizeof(SkillData) == 280);
PIN(SkillData, particleID, 4);
PIN(SkillData, bulletID, 8);
PIN(SkillData, delay, 14);
PIN(SkillData, callEndWhenCollide, 16);
PIN(SkillData, debugName, 18);
PIN(SkillData, targetingData, 148);
PIN(SkillData, executeData, 172);
PIN(SkillData, bulletMoveData, 180);
PIN(SkillData, valuesWhenCollide, 224);
PIN(SkillData, subSkillsWhenCollide, 232);
PIN(SkillData, valuesWhenInterval, 240);
PIN(SkillData, subSkillsWhenInterval, 248);
PIN(SkillData, valuesWhenEnd, 256);
PIN(SkillData, subSkillsWhenEnd, 264);
PIN(SkillData, fireShapes, 272);

static_assert(sizeof(SkillTargetingData) == 24);
PIN(SkillTargetingData, preferringDistance, 1);
PIN(SkillTargetingData, min, 2);
PIN(SkillTargetingData, max, 4);
PIN(SkillTargetingData, range, 8);
PIN(SkillTargetingData, size, 12);
PIN(SkillTargetingData, collisionLayer, 16);

static_assert(sizeof(SkillExecuteData) == 6);
PIN(SkillExecuteData, interval, 2);
PIN(SkillExecuteData, penetrateCount, 4);

static_assert(sizeof(SkillBulletMovementData) == 44);
PIN(SkillBulletMovementData, moveCollisionLayer, 4);
PIN(SkillBulletMovementData, gravityMultiply, 8);
PIN(SkillBulletMovementData, lifeTime, 12);
PIN(SkillBulletMovementData, speed, 14);
PIN(SkillBulletMovementData, rotateSpeedInRadians, 16);
PIN(SkillBulletMovementData, reachRange, 18);
PIN(SkillBulletMovementData, noiseScale, 20);
PIN(SkillBulletMovementData, noiseSpeed, 22);
PIN(SkillBulletMovementData, specialPath, 24);
PIN(SkillBulletMovementData, specialPathValue1, 28);
PIN(SkillBulletMovementData, specialPathValue2, 32);
PIN(SkillBulletMovementData, specialPathAxis, 36);

static_assert(sizeof(SkillValueData) == 24 && sizeof(SkillFireShapes) == 12);
PIN(SkillValueData, elementMask, 4);
PIN(SkillValueData, defenceBreak, 8);
PIN(SkillValueData, value, 16);
#undef PIN

namespace {

void ValidateStage(const WeaponSystemDataCollection& data, const BlobValidator& validator, const std::string& field,
                   const BlobArray<SkillValueData>& values, const BlobArray<int32_t>& subSkills) {
    // Both arrays are checked before the loops below walk through their elements.
    validator.CheckArray(values, field);
    validator.CheckArray(subSkills, field);
    for (const SkillValueData& value : values) {
        // Only for this type is `value` an index into `vfxData`; for the others the range test
        // would make no sense.
        if (value.type != SkillValueData::Type::PlayVFX) continue;
        // With three effects, 0 to 2 pass, while 3 and -1 are refused.
        validator.Check(value.value > -1 && value.value < data.vfxData.size(), field, "an effect lies outside vfxData");
    }
    for (const int subSkill : subSkills) {
        validator.Check(data.skillData.HasIndex(subSkill), field, "a sub-skill lies outside skillData");
    }
}

void ValidateSkill(const WeaponSystemDataCollection& data, const BlobValidator& validator, int index) {
    const SkillData& skill = data.skillData[index];
    const std::string field = fmt::format("skillData[{}]", index);
    // Position and id must agree, so that either can be used to find the skill again.
    validator.Check(skill.id == index, field, "id is not the skill's index");
    validator.Check(data.bulletData.HasIndex(skill.bulletID), field, "bulletID lies outside bulletData");
    validator.Check(data.vfxData.HasIndex(skill.particleID), field, "particleID lies outside vfxData");
    // In a record read in place, a bool is a raw byte of the file, and C++ gives a meaning only to
    // 0 and 1.
    validator.CheckBool(skill.callEndWhenCollide, field + ".callEndWhenCollide");
    validator.CheckBool(skill.bulletMoveData.isStatic, field + ".isStatic");
    ValidateStage(data, validator, field + " collide stage", skill.valuesWhenCollide, skill.subSkillsWhenCollide);
    ValidateStage(data, validator, field + " interval stage", skill.valuesWhenInterval, skill.subSkillsWhenInterval);
    ValidateStage(data, validator, field + " end stage", skill.valuesWhenEnd, skill.subSkillsWhenEnd);
}

}  // namespace

void Validate(const WeaponSystemDataCollection& data, const BlobValidator& validator) {
    // An empty table is refused because record 0 has to exist: the lookups of weapons and skills
    // fall back to it for an unknown id, and in the bullet and effect tables it stands for "none".
    const auto checkTable = [&](const auto& records, std::string_view field) {
        validator.CheckArray(records, field);
        validator.Check(!records.empty(), field, "record 0 is missing");
    };
    checkTable(data.bulletData, "bulletData");
    checkTable(data.weaponData, "weaponData");
    checkTable(data.skillData, "skillData");
    checkTable(data.vfxData, "vfxData");
    // The table's size is the bound for the indices in the map, so this has to follow the check of
    // the table itself.
    data.weaponIndicesRemapping.Validate(validator, "weaponIndicesRemapping", data.weaponData.size());
    data.skillIndicesRemapping.Validate(validator, "skillIndicesRemapping", data.skillData.size());

    for (const BulletData& bullet : data.bulletData) {
        validator.Check(bullet.assetPath.IsWellFormed(), "bulletData", "an address is too long");
    }
    for (const VFXData& effect : data.vfxData) {
        validator.Check(effect.address.IsWellFormed(), "vfxData", "an address is too long");
    }
    // Comes last because a skill refers to bullets, effects and other skills, whose tables must
    // have been checked by then.
    for (int index = 0; index < data.skillData.size(); ++index) ValidateSkill(data, validator, index);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
