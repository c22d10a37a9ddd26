#pragma once

#include <cstdint>

#include "engine/base/FixedString.h"

// The run is one entity with all of these, from `GameplaySystem::StartGame` until the clean-up.

namespace Ember {

/// Marks any entity that ends with the run.
struct GameCleanTag {};

/// Systems that work only during a run require this one.
struct GameplayComponentData {
    FixedString64 playerChosenHero;  ///< The address of the hero's template.
};

struct GameplayRuntimeData {
    bool gamePaused = false;
    double currentGameTime = 0;  ///< Seconds played.
    float cdTimer = 0;           ///< Seconds since the hero last regenerated.
    uint32_t killEnermyCount = 0;
    float damagePerTouch = 0;
    float damageRange = 0;       ///< An enemy this near hurts the hero.
    bool clearAllEnemy = false;  ///< A request, cleared by the system that serves it.
    float freezeTime = 0;        ///< Seconds that the enemies stay frozen.
    int tempWeapon = 0;          ///< The item id of a temporary weapon just picked up, or 0.
};

struct GamePlayChestRunTimeData {
    int chest = 0;  ///< Picked up and not yet announced.
    int rank = 0;
};

struct GamePlayExpLevelData {
    int currentPlayerLevel = 1;
    uint64_t currentEXP = 0;
    uint64_t currentMaxEXP = 6;
    float expFraction = 0;  ///< Carried over, or a bonus below 100% would add nothing to orbs that come one by one.
};

struct GamePlayGetGoldData {
    float currentGold = 1;
};

struct GamePlaySettingData {
    bool GameDamageShow = false;  ///< Follows the save's `showDamage`.
};

struct GamePlayFreezeEnemyData {
    float freezeTime = 0;
};

}  // namespace Ember
