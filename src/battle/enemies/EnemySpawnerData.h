#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FixedString.h"
#include "engine/blob/Blob.h"
#include "engine/math/Math.h"

namespace Ember {

class DataNode;
struct EnemySpawnSchedule;
struct EnemySpawnScheduleCollection;

/// Who attacks on one map, when and in what numbers: data/spawns/<name>.json, described in docs/design-data.md.
struct EnemySpawnerData {
    enum class WarningType : int32_t { None, Boss, Stage };
    enum class SpecialType : int32_t { None, Coin };

    /// One stream of enemies, as the designer wrote it.
    struct EnemySpawnScheduleProxy {
        int32_t debugId = 0;
        bool important = false;  ///< It fires even when the field is full.
        bool warningTip = false;
        WarningType warningTipType = WarningType::None;
        int32_t importantTipStage = 0;
        bool specialTip = false;
        SpecialType specialTipType = SpecialType::None;
        Vec2 timeDuration{0};  ///< From and to, both included, in seconds of spawn time.
        Vec2 cdRange{0};       ///< The least and most seconds between firings.
        bool isSuperBoss = false;
        bool isSuperBossDieSpawner = false;  ///< It runs after the super boss's death, when all the others stop.
        bool randomEnemy = false;            ///< One of `enemyRange` serves for the whole run.
        std::string referringEnemy;          ///< A template's address.
        std::vector<std::string> enemyRange;
        Int2 countPerCd{0};  ///< The least and most enemies of a firing, before the hero's curse.

        /// Draws from `Random::Global` for a random enemy.
        operator EnemySpawnSchedule() const;
    };

    /// Of the schedules, below data/ and below the assets folder.
    static constexpr std::string_view folder = "spawns";

    /// By the name in `MapData::enemySpawnerData`. Both read the file afresh and throw `DataError` if it is unsound.
    static std::shared_ptr<const EnemySpawnerData> Load(std::string_view name);
    static EnemySpawnerData Parse(const DataNode& document);

    std::vector<EnemySpawnScheduleProxy> schedules;  ///< In the order they fire within a frame.
    float difficulty = 1;                            ///< Multiplies contact damage.
    float warningTipSpaceTime = 10;                  ///< Seconds between two warnings of one kind.
    float luckTipSpaceTime = 10;
    int32_t boss1MusicTime = 0, boss2MusicTime = 0, boss3Musictime = 0;
    bool isHaveRewardSpawn = false;
    int32_t rewardSpawnDuration = 0;  ///< Seconds that the run goes on after the super boss's death.

    Blob<EnemySpawnScheduleCollection> ToBlobData() const;
    /// Warns of each important schedule that might flood the field.
    void LogCriticalCount() const;
};

/// A schedule as the spawner reads it; the fields are those of `EnemySpawnScheduleProxy`.
struct EnemySpawnSchedule {
    int32_t debugId;
    bool important;
    bool warningTip;
    EnemySpawnerData::WarningType WarningType;
    int32_t importantTipStage;
    bool luckTip;
    EnemySpawnerData::SpecialType specialTipType;
    Vec2 timeDuration;
    FixedString64 referringEnemy;
    Vec2 cdRange;
    Int2 countPerCd;
    bool isSuperBoss;
    bool timeAfterBoss;
    bool isSuperBossDieEnemy;
    float superBossDieStrop;
};
static_assert(sizeof(EnemySpawnSchedule) == 120);

struct EnemySpawnScheduleCollection {
    BlobArray<EnemySpawnSchedule> schedules;
};

void Validate(const EnemySpawnScheduleCollection& collection, const BlobValidator& validator);

}  // namespace Ember
