#pragma once

#include <memory>
#include <span>
#include <string>

#include "core/data/GameDataCollection.h"
#include "engine/assets/DataNode.h"

namespace Ember::Game {

/// All that design records refer to outside themselves. The game and `bake` read the same files with the same
/// reader: the game looks the pictures up, and `bake` checks every reference and collects the texts.
class DesignEnvironment {
public:
    enum class Asset { SoundGroup, Playlist, Template, Schedule, TextKey };

    virtual ~DesignEnvironment() = default;

    virtual const Sprite* Picture(const DataNode& address);
    virtual void Refer(Asset /*kind*/, const DataNode& /*name*/) {}
    /// A text written out in every language, which the string tables are to hold under `key`.
    virtual void OutputLocalization(const std::string& /*key*/, const DataNode& /*texts*/) {}
    /// What a record was read from; for a later level of an item, with all that it inherits.
    virtual void Source(const DesignRecord& /*record*/, const DataNode& /*node*/) {}
};

/// Whether a top-level member of a design file is one that `ReadDesignData` reads.
bool IsDesignSection(std::string_view name);

/// Reads design files (docs/design-data.md) into a collection with its chains and indexes built. Throws `DataError`
/// for a malformed field, a dangling reference, a duplicate name or id, or a chain of levels that loops or forks.
std::shared_ptr<GameDataCollection> ReadDesignData(std::span<const DataNode> files, DesignEnvironment& environment);

}  // namespace Ember::Game
