#pragma once

#include <set>
#include <string>

#include "core/data/BattleRecords.h"
#include "engine/blob/BlobHashMap.h"

namespace Ember::Game {

class GameDataCollection;

struct BuffDataBlob {
    int32_t id;
    BuffData::BuffType type;
    float condition;  ///< Seconds that a slow-down lasts.
    alignas(8) double value;
};
static_assert(sizeof(BuffDataBlob) == 24);

struct DropDataBlob {
    int32_t id;
    DropType type;
    float count;
    bool mustCloseToPick;
    int32_t chestRank;
};
static_assert(sizeof(DropDataBlob) == 20);

/// The design numbers that jobs read: the root of `game_data.bytes`.
struct GameDataBlob {
    static constexpr std::string_view fileName = "game_data.bytes";

    BlobArray<BuffDataBlob> buffs;
    BlobArray<DropDataBlob> drops;
    BlobIdMap allExtraBulletSkillsData;  ///< Its keys are the skills that earn extra shots.
    BlobIdMap allBuffData;               ///< Buff id to index into `buffs`.
    BlobIdMap allDropData;               ///< Drop id to index into `drops`.

    /// Null when there is none with that id.
    const BuffDataBlob* FindBuff(int id) const;
    const DropDataBlob* FindDrop(int id) const;

    /// The contents of the file for a collection.
    static std::string Serialize(const GameDataCollection& collection, const std::set<int>& extraBulletSkills);
};
static_assert(sizeof(GameDataBlob) == 148);

void Validate(const GameDataBlob& blob, const BlobValidator& validator);

}  // namespace Ember::Game
