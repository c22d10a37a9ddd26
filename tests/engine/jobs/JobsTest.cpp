/*
 * Runs many nested parallel loops in a row and counts the visits by item and by worker, so that
 * lost, repeated or overlapping work shows in the totals.
 */
#include <numeric>
#include <vector>

#include <gmock/gmock.h>

#include "engine/jobs/Jobs.h"

namespace Ember {
namespace {

// Plain memory on purpose: under ThreadSanitizer a missing hand-over shows as a race.
TEST(JobsTest, EachJobSeesTheLastOnesWorkAndEachWorkerHasItsOwnScratch) {
    constexpr int items = 4000;
    constexpr int jobs = 200;
    const int workersBefore = Jobs::WorkerCount();
    for (const int workers : {2, 8}) {
        Jobs::SetWorkerCount(workers);
        std::vector<int> visits(items);
        std::vector<int> visitsByWorker(workers);
        for (int job = 0; job < jobs; ++job) {
            Jobs::ParallelFor(items, 16, [&](int begin, int end) {
                // The inner range starts at 0, so begin is added to reach the items of the outer
                // batch.
                Jobs::ParallelFor(end - begin, 1, [&](int first, int last) {
                    for (int i = begin + first; i < begin + last; ++i) ++visits[i];
                    // at throws if an index reaches the worker count.
                    visitsByWorker.at(Jobs::WorkerIndex()) += last - first;
                });
            });
        }
        EXPECT_THAT(visits, testing::Each(jobs));
        EXPECT_EQ(std::reduce(visitsByWorker.begin(), visitsByWorker.end()), items * jobs);
    }
    // The count is shared by the whole process, so later tests need the old one back.
    Jobs::SetWorkerCount(workersBefore);
}

}  // namespace
}  // namespace Ember
