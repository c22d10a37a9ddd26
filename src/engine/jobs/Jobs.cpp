#include "engine/jobs/Jobs.h"

#include <algorithm>
#include <memory>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include "engine/base/Require.h"

#ifdef __SANITIZE_THREAD__
#include <sanitizer/tsan_interface.h>
#endif

namespace Ember::Jobs {
namespace {

constexpr int mostDefaultWorkers = 8;

struct Pool {
    int workers = std::min(tbb::info::default_concurrency(), mostDefaultWorkers);
    std::unique_ptr<tbb::task_arena> arena;             // Made by the first job that forks.
    const FunctionRef<void(int, int)>* body = nullptr;  // Of the job that has forked.
    bool alwaysFork = false;
    bool forked = false;
    uint64_t epoch = 0;
} pool;

/// Tells ThreadSanitizer, which cannot see into oneTBB's library, that what precedes `Leave` is done before what
/// follows `Arrive`. Nothing in other builds.
struct Handover {
#ifdef __SANITIZE_THREAD__
    void Leave() {
        __tsan_release(this);
    }
    void Arrive() {
        __tsan_acquire(this);
    }
#else
    void Leave() {}
    void Arrive() {}
#endif
} toWorkers, toCaller;

struct JobScope {
    explicit JobScope(bool forks) {
        ++pool.epoch;
        pool.forked = forks;
    }
    ~JobScope() {
        ++pool.epoch;
        pool.forked = false;
    }
};

void RunRange(const tbb::blocked_range<int>& range) {
    toWorkers.Arrive();
    (*pool.body)(range.begin(), range.end());
    toCaller.Leave();
}

}  // namespace

int WorkerCount() {
    return pool.workers;
}

void SetWorkerCount(int count) {
    Require(count >= 1, "there is at least one worker");
    pool.workers = count;
    pool.arena.reset();
}

int WorkerIndex() {
    return pool.forked ? tbb::this_task_arena::current_thread_index() : 0;
}

void ParallelFor(int count, int grain, FunctionRef<void(int, int)> body) {
    if (count <= 0) return;
    if (pool.forked) return body(0, count);  // A job within a job stays on its worker.

    if (pool.alwaysFork) grain = 1;
    const bool forks = pool.workers > 1 && count / 2 >= grain;
    const JobScope scope(forks);
    if (!forks) return body(0, count);

    if (!pool.arena) pool.arena = std::make_unique<tbb::task_arena>(pool.workers);
    pool.body = &body;
    toWorkers.Leave();
    pool.arena->execute([=] {
        tbb::parallel_for(tbb::blocked_range<int>(0, count, grain), [](const auto& range) { RunRange(range); });
    });
    toCaller.Arrive();
    pool.body = nullptr;
}

void SetAlwaysFork(bool always) {
    pool.alwaysFork = always;
}

uint64_t Epoch() {
    return pool.epoch;
}

}  // namespace Ember::Jobs
