#pragma once

#include <cstdint>
#include <vector>

#include "progression/EquipChests.h"
#include "progression/RunProgress.h"

// What the end of a run writes to the save.

namespace Ember::Game::UINS {

/// A run that is over, with its takings.
struct RunRecord : RunOutcome {
    int gold = 0;
    uint64_t killEnemy = 0;
    std::vector<EquipPieces> equipFrameDic;  ///< One entry for each equipment that dropped.
};

/// What a run has won besides its takings. All of it is granted already.
struct RunHonours {
    RecordList<AchivementData> achivementDatas;
    std::vector<const EndlessModeRewardInfo*> endlessRewards;
};

namespace RunEnd {

/// True for the first run that ends on the second stage, and never again.
bool ClaimRatingRequest(const RunOutcome& run);

/// Books the result, the takings, and then the achievements and endless rewards that they earn. Once for a run.
RunHonours Book(const RunRecord& run);
/// Counts the run towards today's tasks. Once for a run, when its settlement opens.
void BookSettlement(const RunOutcome& run);

/// What the advert multiplies the takings by: 2, and now and then 3.
int RollBonus(Random& random = Random::Global());
/// Tops the booked takings up to `times` as much. Returns the achievements that this earns.
RecordList<AchivementData> PayBonus(const RunRecord& run, int times);

/// Another edition's count of today's tasks, in which levels add up from run to run.
void RefreshDailyTask(const RunRecord& run);

}  // namespace RunEnd
}  // namespace Ember::Game::UINS
