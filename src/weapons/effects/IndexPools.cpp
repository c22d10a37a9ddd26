/*
 * Tracks which table slots are in use with one bit each, 16 to a word. Searching only reads the
 * bits, so a caller must occupy the index it got before asking again, or it gets the same one. The
 * count of used indices is kept apart from the bits and decides whether a request can be met or
 * the pool should grow. Both stay in step only if each index is occupied once and returned once.
 */
#include "weapons/effects/IndexPools.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "engine/base/Require.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

constexpr size_t maxWordsPerGrowth = 32;

uint16_t FlagOf(int index) {
    // Index 21 lies in word 1 and has flag 1 << 5, which is 32.
    return static_cast<uint16_t>(1u << index % IndexBitmap16::size);
}

}  // namespace

IndexBitmap16::IndexBitmap16(int capacity, int errorIndex) : ignoredIndex(errorIndex) {
    Require(capacity >= size, "an index pool has room for a whole word");
    words.resize(capacity / size);
    // Marks index 0 as used, which matches the initial count of 1.
    words.front() = FlagOf(0);
}

void IndexBitmap16::OccupyIndex(int index) {
    // The result of a failed search can be passed on without a test.
    if (index == ignoredIndex) return;
    WordOf(index) |= FlagOf(index);
    searchStart = index / size;
    ++currentCount;
}

void IndexBitmap16::OccupyIndices(std::span<const int> indices) {
    for (const int index : indices) OccupyIndex(index);
}

void IndexBitmap16::ReturnIndex(int index) {
    if (index == ignoredIndex) return;
    WordOf(index) &= static_cast<uint16_t>(~FlagOf(index));
    --currentCount;
}

void IndexBitmap16::ReturnIndices(std::span<const int> indices) {
    for (const int index : indices) ReturnIndex(index);
}

void IndexBitmap16::FindFree(std::span<int> indices) const {
    if (std::ssize(indices) > RemainCount()) {
        std::ranges::fill(indices, ignoredIndex);
    } else {
        // Falls short only after an index was returned twice.
        Require(Scan(indices) == indices.size(), "IndexPool出现了内部故障，找不到足够的位置。");
    }
}

size_t IndexBitmap16::Scan(std::span<int> indices) const {
    size_t found = 0;
    for (size_t step = 0; step < words.size() && found < indices.size(); ++step) {
        const size_t word = (searchStart + step) % words.size();
        // Inverting turns free indices into set bits, and the cast drops the upper bits that
        // integer promotion adds. For a word of 0x0007 this gives 0xFFF8, whose lowest set bit is
        // 3, so word 2 yields index 35. `free &= free - 1` then clears that bit.
        for (unsigned free = static_cast<uint16_t>(~words[word]); free && found < indices.size(); free &= free - 1) {
            indices[found++] = static_cast<int>(word) * size + std::countr_zero(free);
        }
    }
    return found;
}

uint16_t& IndexBitmap16::WordOf(int index) {
    // Refusing 0 keeps the reserved index from ever being freed.
    Require(index > 0 && index < TotalCount(), "the index is one of this pool's");
    return words[index / size];
}

int IndexQueue16::GetIndex() const {
    int index = errorIndex;
    // A full table leaves `index` untouched, so the error index is returned.
    Scan({&index, 1});
    return index;
}

std::string IndexQueue16::ToDebugString(int debugID) const {
    std::string text = fmt::format("pool id = {};pool usage = {}/{}\n", debugID, CurrentCount(), TotalCount());
    for (const uint16_t word : words) {
        text += '[';
        for (int flag = 0; flag < size; ++flag) text += word & FlagOf(flag) ? 'X' : 'O';
        text += ']';
    }
    return text;
}

int IndexPool16::GetIndex() {
    if (supportAutoExpand && RemainCount() == 0) {
        // Grows by about half: 2 words become 4, while 64 gain only the maximum of 32. The new
        // words are zero, hence free.
        words.resize(words.size() + std::min(words.size() / 2 + 1, maxWordsPerGrowth));
    }
    int index = errorIndex;
    FindFree({&index, 1});
    return index;
}

void IndexPool16::GetIndices(std::span<int> buffer) {
    // One word per requested index is more than enough: a request for 5 adds 80 indices.
    if (supportAutoExpand && std::ssize(buffer) > RemainCount()) words.resize(words.size() + buffer.size());
    FindFree(buffer);
}

std::vector<int> IndexPool16::GetIndices(int count) {
    std::vector<int> indices(count);
    GetIndices(indices);
    return indices;
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
