#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Ember::Velkor::DOTSWeaponSystem {

/// Hands out the slots of a table, keeping one bit for each. Index 0 is reserved and never handed out.
///
/// Finding a free index and occupying it are separate steps. The search starts at the word of the index occupied last
/// and wraps around, so a table that fills and empties in order rarely looks at a full word. For one thread at a time.
class IndexBitmap16 {
public:
    /// Indices to a word.
    static constexpr int size = 16;

    /// Indices in use, the reserved one included.
    int CurrentCount() const { return currentCount; }
    int TotalCount() const { return static_cast<int>(words.size()) * size; }
    int RemainCount() const { return TotalCount() - currentCount; }

    /// These take indices that were handed out here, and ignore the error index.
    void OccupyIndex(int index);
    void OccupyIndices(std::span<const int> indices);
    void ReturnIndex(int index);
    void ReturnIndices(std::span<const int> indices);

protected:
    /// The capacity is rounded down to whole words; it must fill one.
    IndexBitmap16(int capacity, int errorIndex);
    IndexBitmap16(const IndexBitmap16&) = delete;
    ~IndexBitmap16() = default;

    /// Fills all of `indices` with free ones, or with the error index if there are too few.
    void FindFree(std::span<int> indices) const;
    /// Fills the start of `indices` in search order and says how many it found.
    size_t Scan(std::span<int> indices) const;

    std::vector<uint16_t> words;

private:
    uint16_t& WordOf(int index);

    int ignoredIndex;
    int searchStart = 0;  ///< A word.
    int currentCount = 1;
};

/// A table of fixed size.
class IndexQueue16 final : public IndexBitmap16 {
public:
    static constexpr int errorIndex = -1;

    explicit IndexQueue16(int capacity) : IndexBitmap16(capacity, errorIndex) {}

    int GetIndex() const;
    /// All free indices or all `errorIndex`.
    void GetIndices(std::span<int> buffer) const { FindFree(buffer); }

    /// The counters, then a line with an X for each index in use and an O for each free one.
    std::string ToDebugString(int debugID) const;
};

/// A table that may grow when it runs out. It never shrinks.
class IndexPool16 final : public IndexBitmap16 {
public:
    static constexpr int errorIndex = 0;

    IndexPool16(int capacity, bool supportAutoExpand)
        : IndexBitmap16(capacity, errorIndex), supportAutoExpand(supportAutoExpand) {}

    int GetIndex();
    /// All free indices or all `errorIndex`.
    void GetIndices(std::span<int> buffer);
    std::vector<int> GetIndices(int count);

private:
    bool supportAutoExpand;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
