/*
 * Parses the input as a weapon data blob and follows the indices inside it: from each skill to its
 * bullet, its particle and its three stages, and from the keys of both remapping maps to weapons
 * and skills. Malformed input ends quietly with a BlobError; any other exception leaves Fuzz and
 * is a finding.
 */
#include "Fuzzer.h"
#include "weapons/data/WeaponSystemDataCollection.h"

namespace Ember {
namespace {

using namespace Velkor::DOTSWeaponSystem;

/// Takes what is read, so that the reading is not optimised away.
volatile double sink;

// Reads what one stage of a skill refers to. Collide, interval and end have the same shape, so
// FollowSkill calls this once for each.
void FollowStage(const WeaponSystemDataCollection& data, const BlobArray<SkillValueData>& values,
                 const BlobArray<int32_t>& subSkills) {
    for (const SkillValueData& value : values) {
        // The value is a number whose meaning depends on the type. Only for PlayVFX is it cut to
        // an integer and used as an index into the effects, so other types are not followed.
        if (value.type == SkillValueData::Type::PlayVFX) sink = data.vfxData[static_cast<int>(value.value)].id;
    }
    // Reads only the id and does not descend, so skills that name each other or themselves cannot
    // cause endless recursion. FollowSkill reaches each of them anyway through the outer loop.
    for (const int subSkill : subSkills) sink = data.skillData[subSkill].id;
}

void FollowSkill(const WeaponSystemDataCollection& data, const SkillData& skill) {
    sink = skill.callEndWhenCollide + skill.bulletMoveData.isStatic;
    // Copying the text into a string reads every character of it, where taking the size of the
    // view alone would not touch them.
    sink = std::string(data.bulletData[skill.bulletID].assetPath.View()).size();
    sink = std::string(data.vfxData[skill.particleID].address.View()).size();
    FollowStage(data, skill.valuesWhenCollide, skill.subSkillsWhenCollide);
    FollowStage(data, skill.valuesWhenInterval, skill.subSkillsWhenInterval);
    FollowStage(data, skill.valuesWhenEnd, skill.subSkillsWhenEnd);
}

}  // namespace

void Fuzz(std::string_view input) try {
    const auto data = Blob<WeaponSystemDataCollection>::Parse(input, "input");
    for (const SkillData& skill : data->skillData) FollowSkill(*data, skill);
    for (const BlobHashMap* map : {&data->weaponIndicesRemapping, &data->skillIndicesRemapping}) {
        for (const BlobHashMap::Entry& entry : map->data) {
            // Each key goes through both lookups, whichever of the two maps it came from.
            sink = data->weaponData[data->WeaponIndex(entry.key)].cd;
            sink = data->skillData[data->SkillIndex(entry.key)].id;
        }
    }
} catch (const BlobError&) {
}

}  // namespace Ember
