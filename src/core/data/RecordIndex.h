#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace Ember::Game {

template <class Record>
using RecordList = std::vector<const Record*>;

/// Records by key. It enumerates `[key, record]` pairs in the order they were added.
template <class Record, class Key = int>
class RecordIndex {
public:
    /// A second record for a key takes the place of the first.
    void Set(Key key, const Record* record) {
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew) entries.emplace_back(key, nullptr);
        entries[position->second].second = record;
    }

    /// Null when there is none.
    const Record* Find(Key key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : entries[position->second].second;
    }
    bool contains(Key key) const { return positions.contains(key); }

    RecordList<Record> Values() const {
        RecordList<Record> values;
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::pair<Key, const Record*>> entries;
    std::unordered_map<Key, size_t> positions;
};

}  // namespace Ember::Game
