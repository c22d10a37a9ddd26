#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>

#include "engine/assets/DataNode.h"

namespace Ember::Bake {

/// What weapon files name outside themselves. Both fail the node when there is no such thing.
struct WeaponReferences {
    std::function<int(const DataNode& name)> buffId;
    std::function<void(const DataNode& address)> checkTemplate;
};

struct WeaponBlob {
    std::string bytes;  ///< The contents of the file.
    /// The skills that earn extra shots, as fire commands name them: by index.
    std::set<int> extraShotSkills;
};

/// Compiles weapon files (docs/design-data.md). Throws `DataError` for whatever is malformed, unknown or doubled.
/// Record 0 of each table does nothing, which is what an unknown id then gets.
WeaponBlob BakeWeapons(std::span<const DataNode> files, const WeaponReferences& references);

}  // namespace Ember::Bake
