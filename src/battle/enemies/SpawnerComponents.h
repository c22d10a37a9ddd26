#pragma once

#include "battle/enemies/EnemySpawnerData.h"

// The components of a battle's one spawner entity.

namespace Ember {

struct EnemySpawnerComponent {
    uint32_t maxCount = 0;  ///< With this many enemies about, only important schedules fire.
    float extended = 0;     ///< How far outside the view enemies appear.
    Blob<EnemySpawnScheduleCollection> scheduleCollection;
    float difficulty = 1;
    uint32_t WaveNumber = 0;  ///< The endless mode's level, which toughens every enemy.
    float waringTipSpaceTime = 0;
    float luckTipSpaceTime = 0;
};

struct EnemySpawnerRuntimeData {
    float passedTime = 0;  ///< Unpaused seconds since the run began, or since the super boss died.
};

/// A buffer with one element for each schedule.
struct EnemySpawnerRuntimeCD {
    static constexpr int inlineCapacity = 1;
    float cd = 0;  ///< Seconds until it may fire again.
};

/// The spawner raises the two flags. The battle display lowers them as it shows the banner, and then the time runs down
/// within which that kind of tip is not raised again.
struct EnemySpawnerTip {
    bool warningTip = false;
    EnemySpawnerData::WarningType warningType = EnemySpawnerData::WarningType::None;
    int32_t warningStage = 0;
    float warningTipTime = 0;
    bool specialTip = false;
    EnemySpawnerData::SpecialType specialType = EnemySpawnerData::SpecialType::None;
    float specialTipTime = 0;
};

struct EnemySpawnerMusic {
    int32_t boss1musicTime = 0, boss2musicTime = 0, boss3musicTime = 0;
};

/// Neither is lowered again during a run.
struct SupperBoss {
    bool haveSuperBoss = false;
    bool IssuperBossDie = false;
};

/// The schedules whose templates were asked for. It outlives the spawner until they are unloaded.
struct EnemySpawnerDataLoadedTag {
    static constexpr bool isCleanup = true;
    Blob<EnemySpawnScheduleCollection> loadedSchedules;
};

}  // namespace Ember
