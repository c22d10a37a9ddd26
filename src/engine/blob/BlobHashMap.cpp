#include "engine/blob/BlobHashMap.h"

#include "engine/base/FunctionRef.h"
#include "engine/blob/BlobBuilder.h"

namespace Ember {
namespace {

constexpr int32_t endOfChain = -1;
/// Below this many entries a scan beats the hashing.
constexpr int fewestHashedEntries = 6;

bool IsPrime(int number) {
    for (int divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return number >= 2;
}

/// The largest prime below the number of entries, and at least 2.
int BucketCountFor(int entryCount) {
    int count = std::max(entryCount - 1, 2);
    while (!IsPrime(count)) --count;
    return count;
}

/// `halfPV` is at least 1: a built map has two buckets or more, and a lookup checks before it hashes.
int BucketOf(int key, int halfPV) {
    return halfPV + key % halfPV;  // NOLINT(clang-analyzer-core.DivideZero): never 0, as above
}

/// Every chain stays among the entries, and together they visit no more than there are: so none is a loop.
void ValidateChains(const BlobValidator& validator, std::string_view field, const BlobArray<int32_t>& buckets,
                    int entryCount, FunctionRef<int(int)> next) {
    int visited = 0;
    for (const int head : buckets) {
        for (int entry = head; entry >= 0; entry = next(entry)) {
            validator.Check(entry < entryCount, field, "a chain leaves the entries");
            validator.Check(++visited <= entryCount, field, "a chain never ends");
        }
    }
}

void ValidateValue(const BlobValidator& validator, std::string_view field, int value, std::optional<int> limit) {
    validator.Check(!limit || (value >= 0 && value < *limit), field, "an index lies outside its array");
}

}  // namespace

std::optional<int> BlobHashMap::TryGetValue(int key) const {
    if (halfPV < 1 || data.size() < fewestHashedEntries) {
        const Entry* entry = std::ranges::find(data, key, &Entry::key);
        return entry == data.end() ? std::nullopt : std::optional(entry->value);
    }
    for (int i = buckets[BucketOf(key, halfPV)]; i >= 0; i = data[i].next) {
        if (data[i].key == key) return data[i].value;
    }
    return std::nullopt;
}

int BlobHashMap::Get(int key) const {
    const auto value = TryGetValue(key);
    if (!value) throw std::out_of_range("the map has no key " + std::to_string(key));
    return *value;
}

void BlobHashMap::Validate(const BlobValidator& validator, std::string_view field,
                           std::optional<int> valueLimit) const {
    validator.CheckArray(buckets, field);
    validator.CheckArray(data, field);
    validator.Check(halfPV <= buckets.size() / 2, field, "has too few buckets");
    ValidateChains(validator, field, buckets, data.size(), [this](int i) { return data[i].next; });
    for (const Entry& entry : data) ValidateValue(validator, field, entry.value, valueLimit);
}

void AllocateHashMap(BlobBuilder& builder, BlobHashMap& map, const std::map<int, int>& source) {
    if (source.empty()) return;
    const int bucketCount = BucketCountFor(static_cast<int>(source.size()));
    const auto buckets = builder.Allocate(map.buckets, bucketCount);
    const auto entries = builder.Allocate(map.data, source.size());
    std::ranges::fill(buckets, endOfChain);
    map.halfPV = bucketCount / 2;

    for (int i = 0; const auto& [key, value] : source) {
        entries[i] = {endOfChain, key, value};
        int32_t* link = &buckets[BucketOf(key, map.halfPV)];
        while (*link != endOfChain) link = &entries[*link].next;
        *link = i++;
    }
}

std::optional<int> BlobIdMap::TryGetValue(int key) const {
    for (int i = buckets[key & bucketCapacityMask]; i >= 0; i = next[i]) {
        if (keys[i] == key) return values[i];
    }
    return std::nullopt;
}

void BlobIdMap::Validate(const BlobValidator& validator, std::string_view field, std::optional<int> valueLimit) const {
    for (const auto* array : {&values, &keys, &next, &buckets, &count}) validator.CheckArray(*array, field);
    validator.Check(std::has_single_bit(unsigned(buckets.size())) && bucketCapacityMask == buckets.size() - 1, field,
                    "its mask does not fit its buckets");
    const int capacity = std::min({values.size(), keys.size(), next.size()});
    validator.Check(count.size() == 1 && Count() >= 0 && Count() <= capacity, field,
                    "its count does not fit its arrays");
    ValidateChains(validator, field, buckets, Count(), [this](int i) { return next[i]; });
    for (int i = 0; i < Count(); ++i) ValidateValue(validator, field, values[i], valueLimit);
}

void AllocateHashMap(BlobBuilder& builder, BlobIdMap& map, const std::map<int, int>& source) {
    builder.Assign(map.values, std::views::values(source));
    builder.Assign(map.keys, std::views::keys(source));
    const auto next = builder.Allocate(map.next, source.size());
    const auto buckets = builder.Allocate(map.buckets, std::bit_ceil(2 * source.size()));
    builder.Allocate(map.count, 1)[0] = static_cast<int32_t>(source.size());
    std::ranges::fill(buckets, endOfChain);
    map.bucketCapacityMask = static_cast<int32_t>(buckets.size()) - 1;

    for (int i = 0; const int key : std::views::keys(source)) {
        int32_t& head = buckets[key & map.bucketCapacityMask];
        next[i] = head;
        head = i++;
    }
}

}  // namespace Ember
