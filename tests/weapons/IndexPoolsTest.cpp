/*
 * Checks two allocators that manage indices in words of 16 and hold index 0 back. Indices are
 * found, then occupied, and later returned.
 */
#include <gmock/gmock.h>

#include "engine/base/Require.h"
#include "weapons/effects/IndexPools.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using testing::Each;
using testing::ElementsAre;

template <class Pool>
std::vector<int> Take(Pool& pool, int count) {
    std::vector<int> indices(count);
    pool.GetIndices(indices);
    pool.OccupyIndices(indices);
    return indices;
}

TEST(IndexPoolsTest, AQueueServesAllOfARequestOrNoneOfIt) {
    // 40 is rounded down to two words, 32. Index 0 is taken, so 31 can be given out, and a request
    // for 32 gets -1 throughout.
    IndexQueue16 queue(40);
    EXPECT_EQ(queue.ToDebugString(7), "pool id = 7;pool usage = 1/32\n[XOOOOOOOOOOOOOOO][OOOOOOOOOOOOOOOO]");
    EXPECT_THAT(Take(queue, 32), Each(-1));
    EXPECT_EQ(queue.RemainCount(), 31);

    const std::vector<int> all = Take(queue, 31);
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 31);
    EXPECT_EQ(queue.GetIndex(), -1);

    queue.ReturnIndices(std::array{-1, 20, 5});
    EXPECT_EQ(queue.RemainCount(), 2);
    EXPECT_THROW(IndexQueue16(15), PreconditionError);
}

TEST(IndexPoolsTest, TheSearchResumesAtTheLastOccupiedWordAndWraps) {
    IndexQueue16 queue(48);
    Take(queue, 45);
    queue.ReturnIndices(std::array{3, 40});
    // The third word, occupied last, is searched first and gives 40, 46 and 47; then the search
    // wraps round to 3.
    EXPECT_THAT(Take(queue, 4), ElementsAre(40, 46, 47, 3));
}

TEST(IndexPoolsTest, AFullPoolGrowsOnlyIfItMay) {
    const auto totalAfter = [](int capacity, bool grows, auto request) {
        IndexPool16 pool(capacity, grows);
        // This fills the pool, since index 0 is held back. The next index is then the old
        // capacity, or 0 if the pool may not grow.
        Take(pool, capacity - 1);
        EXPECT_EQ(request(pool), grows ? capacity : 0);
        return pool.TotalCount();
    };
    const auto one = [](IndexPool16& pool) { return pool.GetIndex(); };
    const auto five = [](IndexPool16& pool) { return pool.GetIndices(5).front(); };
    EXPECT_EQ(totalAfter(64, false, one), 64);
    EXPECT_EQ(totalAfter(64, false, five), 64);
    EXPECT_EQ(totalAfter(64, true, one), 112);
    EXPECT_EQ(totalAfter(64, true, five), 64 + 5 * 16);
    EXPECT_EQ(totalAfter(100 * 16, true, one), 132 * 16);
}

TEST(IndexPoolsTest, AnIndexReturnedTwiceIsFoundOut) {
    IndexPool16 pool(16, false);
    Take(pool, 15);
    pool.ReturnIndices(std::array{0, 4, 4});
    // The double return shows up at the next request, not at the return.
    EXPECT_THROW(pool.GetIndices(2), PreconditionError);
}

}  // namespace
}  // namespace Ember::Velkor::DOTSWeaponSystem
