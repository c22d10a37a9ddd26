#pragma once

#include "engine/blob/BlobHashMap.h"
#include "weapons/data/SkillData.h"

namespace Ember::Velkor::DOTSWeaponSystem {

struct BulletData {
    int32_t id;
    FixedString64 assetPath;  ///< The address of its entity template.
};

struct VFXData {
    int32_t id;
    FixedString64 address;  ///< Of its object template.
};

struct WeaponData {
    int32_t id;
    uint16_t magazine;  ///< With 0 it never reloads.
    float reloadDuration;
    float cd;
    float accurate;         ///< The lowest its accuracy can fall; 1 is perfect.
    float accurateLose;     ///< Per round.
    float accurateRecover;  ///< Per second.
    FixedString64 assetPath;
};

/// The root of the weapon blob: every number that makes a weapon or a skill what it is. Times are in seconds.
/// The game's ids become indices once, as a weapon is set up; all that follows carries indices.
struct WeaponSystemDataCollection {
    static constexpr std::string_view fileName = "weapon_data.bytes";

    BlobArray<BulletData> bulletData;  ///< Element 0 stands for "none".
    BlobArray<WeaponData> weaponData;
    BlobArray<SkillData> skillData;
    BlobArray<VFXData> vfxData;  ///< Element 0 stands for "none".
    BlobArray<int32_t> materialFXData;
    BlobHashMap bulletIndicesRemapping;
    BlobHashMap weaponIndicesRemapping;
    BlobHashMap skillIndicesRemapping;
    BlobHashMap vfxIndicesRemapping;

    /// An unknown id selects record 0.
    int WeaponIndex(int weaponID) const { return weaponIndicesRemapping.GetValue(weaponID, 0); }
    int SkillIndex(int skillID) const { return skillIndicesRemapping.GetValue(skillID, 0); }
};

/// After this, every index that the blob holds lies inside its array.
void Validate(const WeaponSystemDataCollection& data, const BlobValidator& validator);

}  // namespace Ember::Velkor::DOTSWeaponSystem
