#pragma once

#include <cstdint>

#include "core/data/GameDataCollection.h"

namespace Ember::Game::UINS {

/// Where the next run is fought, and with what.
namespace Stages {

bool IsUnlocked(const MapData& map);
/// The first achievement that has the map for its reward, or null.
const AchivementData* AchivementFor(const MapData& map);

/// Copies the equipment worn and the skills equipped into `TemporaryValue`, but for ids that the design data lack.
void InitSkillAndEquip();
/// Hands the battle all that it needs from the hall.
void PrepareRun(const MapData& map, uint32_t wave);

}  // namespace Stages

/// One map with ever harder levels, counted from 1. Any level up to the one after the player's best can be played.
namespace Endless {

enum class LevelState { Passed, Next, Locked };

bool IsUnlocked();
/// The first achievement that has the mode for its reward, or null.
const AchivementData* UnlockingAchivement();
int NextLevel();
LevelState StateOf(int level);
/// How many levels are listed: six beyond the best and at least seven, as far as the map has rewards.
int ListedLevels(const MapData& map);
/// Where that list opens, from 0 at its highest level to 1 at its lowest, so that the next level is in sight.
float ListPosition(const MapData& map);
/// What clearing that level pays now, or null.
const Reward* RewardOf(const MapData& map, int level);

}  // namespace Endless
}  // namespace Ember::Game::UINS
