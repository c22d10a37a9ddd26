#pragma once

#include <cstdint>
#include <vector>

#include "core/data/DesignRecord.h"
#include "core/publishing/CouldGift.h"

/// What the hall hands to the battle, and the few counters that outlast a scene. None of it is saved.
namespace Ember::Game::UINS::TemporaryValue {

// Chosen in the hall, anew for every run
inline const Game::MapData* MapData = nullptr;
inline uint32_t CurrentWave = 0;  ///< 0 but in endless mode.
inline std::vector<const EquipData*> EquipDatas;
/// In slot order. Equipment may put a higher level of the same skill in an entry's place.
inline std::vector<const ItemData*> ActiveItemDatas;

// Set from the hero's stats when it is made, and spent during the run
inline int JumpTime = 0;     ///< Skips.
inline int RefreshTime = 0;  ///< Rerolls.
inline int reborn = 0;       ///< Revives.

// For the whole process
inline bool IsIOSCheck = false;  ///< The edition for store review.
inline bool HasPopUpSevenSignPanel = false;
inline int GameOverTime = 0;                               ///< Settlements since launch.
inline std::vector<TarnwellSDK::CouldGiftOne> CouldGifts;  ///< Empty until the publishing service has answered.

// The settings panel's debug row
inline constexpr float defaultGmCameraDis = 0.3f;
inline constexpr int defaultGmMaxMonsterCount = 300;
inline float GmCameraDis = defaultGmCameraDis;
inline int GmMaxMonsterCount = defaultGmMaxMonsterCount;

/// Back to the values of the launch. The records named here must not outlive the design data.
void Reset();

}  // namespace Ember::Game::UINS::TemporaryValue
