#pragma once

#include "core/data/GameDataCollection.h"
#include "progression/rewards/Today.h"

namespace Ember::Game::UINS::DailyTasks {

/// On a new UTC day, clears the counters and claims and counts a day of play. It saves either way.
void RefreshDailyTask();

/// The task's counter. Finishing all tasks counts those that are claimable or claimed.
int ProgressOf(const DailyTaskData& task);
/// `Locked` while it is in progress.
ClaimState StateOf(const DailyTaskData& task);
/// The claimable, then those in progress, among which an unclaimed finish-all task always stands, then the claimed.
RecordList<DailyTaskData> InShownOrder();
bool HasClaimable();

/// Pays its gold or diamonds and its battle-pass experience. False, with nothing changed, unless it is claimable.
bool Claim(const DailyTaskData& task);

}  // namespace Ember::Game::UINS::DailyTasks
