#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DesignRecord.h"

// A weapon and its skill as a designer describes them. Of all this the game takes the template and the skill's id:
// a running weapon's numbers are those of the weapon blob.
namespace Ember::Game {

struct WeaponData {
    float cd = 0;              ///< Seconds.
    std::string weaponPrefab;  ///< The address of its object template.
    bool hasBulletCountLimit = false;
    int bulletCount = 0;
    float reloadDuration = 0;  ///< Seconds.
};

struct SkillData {
    /// A bit set: the seven elements, then the critical chance of each, then its critical damage.
    enum ElementType : uint32_t {
        Physical = 1 << 0,
        Fire = 1 << 1,
        Ice = 1 << 2,
        Lightning = 1 << 3,
        Holy = 1 << 4,
        Nature = 1 << 5,
        Myth = 1 << 6,
        PhysicalCrite = 1 << 7,
        FireCrite = 1 << 8,
        IceCrite = 1 << 9,
        LightningCrite = 1 << 10,
        HolyCrite = 1 << 11,
        NatureCrite = 1 << 12,
        MythCrite = 1 << 13,
        PhysicalCriteDamage = 1 << 14,
        FireCriteDamage = 1 << 15,
        IceCriteDamage = 1 << 16,
        LightningCriteDamage = 1 << 17,
        HolyCriteDamage = 1 << 18,
        NatureCriteDamage = 1 << 19,
        MythCriteDamage = 1 << 20,
    };

    /// The layers that a skill looks for, or that a target is on.
    struct PhysicsCategoryTags {
        bool Category00 = false;
        bool Category01 = false;
        bool Category02 = false;

        uint32_t Value() const { return (Category00 ? 1u : 0u) | (Category01 ? 2u : 0u) | (Category02 ? 4u : 0u); }
    };

    enum class SpecialPath { None, SinWave, Spiral, ConstSpiral };
    enum class Axis { X, Y, Z };

    /// One thing that happens to a target.
    struct SkillValue {
        enum class ValueType { DoDamage, AddBuff, PlayVFX };

        ValueType valueType = ValueType::DoDamage;
        double damage = 0;
        ElementType damageType{};
        const BuffData* buff = nullptr;
        std::string vfxPath;
    };

    int internalID = 0;  ///< Also its id in the weapon blob.
    float delay = 0;
    std::string fireVFX, bullet;  ///< Addresses of object templates.
    bool effectedByExtraBulletCount = false;
    bool separateSkillValues = false;

    bool searchTarget = false;
    PhysicsCategoryTags targetingLayer;
    bool isLine = false;
    std::array<int, 2> targetCounts{};  ///< The least and the most.
    float range = 0;
    float lineWidth = 0;

    float maxLife = 0;
    float moveSpeed = 0;
    bool hasCollision = false;
    int collisionMaxCount = 0;
    bool callEndWhenCollide = true;
    bool hasInterval = false;
    float interval = 0;
    bool hasEnds = true;

    SpecialPath specialPath = SpecialPath::None;
    float specialPathValue1 = 0;
    float specialPathValue2 = 0;
    Axis specialPathAxis = Axis::X;

    std::vector<SkillValue> skillValues, skillValuesWhenCollide, skillValuesWhenInterval, skillValuesWhenEnd;
    std::vector<SkillData> subSkills, subSkillsWhenCollide, subSkillsWhenInterval, subSkillsWhenEnd;

    /// What the two values of a path stand for, as the design files name them.
    static constexpr std::array<std::string_view, 2> PathValueLabels(SpecialPath path) {
        switch (path) {
            case SpecialPath::SinWave: return {"frequency", "amplitude"};
            case SpecialPath::Spiral: return {"growth", "spin"};
            case SpecialPath::ConstSpiral: return {"radius", "spin"};
            default: return {};
        }
    }
};

}  // namespace Ember::Game
