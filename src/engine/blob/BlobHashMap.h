#pragma once

#include <map>
#include <optional>

#include "engine/blob/Blob.h"

namespace Ember {

class BlobBuilder;

/// A map from integer to integer inside a blob. Negative keys take the lower half of its buckets.
struct BlobHashMap {
    struct Entry {
        int32_t next;  ///< The next entry of the same bucket, or -1.
        int32_t key;
        int32_t value;
    };

    BlobArray<int32_t> buckets;  ///< The first entry of each, or -1.
    BlobArray<Entry> data;
    int32_t halfPV;  ///< Half the number of buckets.

    int Count() const { return data.size(); }
    std::optional<int> TryGetValue(int key) const;
    bool ContainsKey(int key) const { return TryGetValue(key).has_value(); }
    int GetValue(int key, int fallback) const { return TryGetValue(key).value_or(fallback); }
    /// Throws `std::out_of_range` when the key is absent.
    int Get(int key) const;

    /// Every lookup stays inside the blob and ends; with a `valueLimit`, every value is an index below it.
    void Validate(const BlobValidator& validator, std::string_view field, std::optional<int> valueLimit = {}) const;
};
static_assert(sizeof(BlobHashMap) == 20 && sizeof(BlobHashMap::Entry) == 12);

/// A map from integer to integer inside a blob, in parallel arrays, with a power of two of buckets.
struct BlobIdMap {
    BlobArray<int32_t> values;
    BlobArray<int32_t> keys;
    BlobArray<int32_t> next;     ///< The next entry of the same bucket; negative at the end.
    BlobArray<int32_t> buckets;  ///< The first entry of each; negative when empty.
    BlobArray<int32_t> count;    ///< One element: the number of entries.
    int32_t bucketCapacityMask;

    int Count() const { return count[0]; }
    std::optional<int> TryGetValue(int key) const;
    bool ContainsKey(int key) const { return TryGetValue(key).has_value(); }

    /// As `BlobHashMap::Validate`.
    void Validate(const BlobValidator& validator, std::string_view field, std::optional<int> valueLimit = {}) const;
};
static_assert(sizeof(BlobIdMap) == 44);

/// Fills a map that lies in a record of `builder`.
void AllocateHashMap(BlobBuilder& builder, BlobHashMap& map, const std::map<int, int>& source);
void AllocateHashMap(BlobBuilder& builder, BlobIdMap& map, const std::map<int, int>& source);

}  // namespace Ember
