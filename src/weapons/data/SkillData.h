#pragma once

#include <cstdint>

#include "engine/base/FixedString.h"
#include "engine/blob/BlobArray.h"
#include "engine/math/Half.h"
#include "engine/math/Math.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// How a skill finds what it hits or aims at.
struct SkillTargetingData {
    /// Only `Sphere`, and `Line` in a flat world, find anything.
    enum class Type : uint8_t { None, Set, Self, Owner, Line, Capsule, Sphere };
    enum class PreferringDistance : uint8_t { Even, Nearest, Near, Far, Furthest };

    Type type;
    PreferringDistance preferringDistance;
    uint16_t min;             ///< The target list is padded to this length with the null entity.
    uint16_t max;             ///< With 0 the skill does nothing.
    float range;              ///< The sphere's radius or the line's length.
    float size;               ///< The radius around the line.
    uint32_t collisionLayer;  ///< Shares a bit with the layer of whatever is found or struck.
    int32_t ignoreGroup;      ///< Reserved.
};

/// When a bullet runs the stages of its skill.
struct SkillExecuteData {
    enum Type : uint8_t { None = 0, Interval = 1, Collide = 2, End = 4 };

    uint8_t type;  ///< A set of `Type`.
    Half interval;
    uint8_t penetrateCount;  ///< Hits that the bullet flies on from; the next one ends it.

    bool Has(Type stage) const { return (type & stage) != 0; }
};

/// A figure that a bullet draws around a centre which flies as a plain bullet would.
enum class PreDefinedPath : uint8_t { None, SinWave, Spiral, ConstSpiral };

struct SkillBulletMovementData {
    bool isStatic;                ///< Neither moves nor collides, and takes no modifiers from its owner.
    uint32_t moveCollisionLayer;  ///< Reserved: collisions go by the targeting's layer.
    Half gravityMultiply;
    Half drag;  ///< Reserved.
    Half lifeTime;
    Half speed;
    Half rotateSpeedInRadians;
    Half reachRange;
    Half noiseScale;
    Half noiseSpeed;
    PreDefinedPath specialPath;
    float specialPathValue1;
    float specialPathValue2;
    Half specialPathAxis[3];
};

/// One effect of a stage on a target.
struct SkillValueData {
    enum class Type : uint8_t { SubSkillOnly, SetValue, CallBack, AddBuff, PlayVFX };

    Type type;
    uint32_t elementMask;
    Half defenceBreak;
    double value;  ///< The change of hit points, a buff id or an index into `vfxData`, by `type`.
};

/// Reserved.
struct SkillFireShapes {
    int32_t referringSubSkillID;
    BlobArray<Vec3> positions;
};

/// What a shot does, in three stages: when its bullet collides, at intervals of its flight, and when it ends.
/// A skill without a bullet runs its end stage at once. Sub-skills are indices into `skillData`.
struct SkillData {
    int32_t id;          ///< Its own index in `skillData`.
    int32_t particleID;  ///< Index into `vfxData` of the effect where it is fired; 0 for none.
    int32_t bulletID;    ///< Index into `bulletData`; 0 for none.
    Half chance;         ///< Reserved.
    Half delay;
    bool callEndWhenCollide;  ///< A spent bullet runs its end stage on what stopped it.
    FixedString128 debugName;
    SkillTargetingData targetingData;
    SkillExecuteData executeData;
    SkillBulletMovementData bulletMoveData;
    BlobArray<SkillValueData> valuesWhenCollide;
    BlobArray<int32_t> subSkillsWhenCollide;
    BlobArray<SkillValueData> valuesWhenInterval;
    BlobArray<int32_t> subSkillsWhenInterval;
    BlobArray<SkillValueData> valuesWhenEnd;
    BlobArray<int32_t> subSkillsWhenEnd;
    BlobArray<SkillFireShapes> fireShapes;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
