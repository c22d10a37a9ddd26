#pragma once

#include <cstdint>

#include "engine/base/FunctionRef.h"

/// Fork-join jobs: a call returns when all of its work is done, so no two jobs ever run at once.
namespace Ember::Jobs {

/// Threads that share a job, the caller included. Starts at the machine's core count, up to 8. Set it between frames.
int WorkerCount();
void SetWorkerCount(int count);

/// Which of them this thread is, from 0 to below `WorkerCount()`: an index for per-worker scratch storage.
int WorkerIndex();

/// Calls `body(begin, end)` over disjoint ranges that cover [0, count), and rethrows what it throws.
/// `grain` is how many items are worth waking a worker for, which takes some 30 µs: fewer than two grains run inline.
void ParallelFor(int count, int grain, FunctionRef<void(int, int)> body);

/// Spreads even the smallest job over the workers. For tests that look for races.
void SetAlwaysFork(bool always);

/// Rises as each job begins and ends, so it orders what threads record in different jobs.
uint64_t Epoch();

}  // namespace Ember::Jobs
