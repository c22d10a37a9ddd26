#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bake/StringTables.h"
#include "core/data/GameDataCollection.h"
#include "engine/assets/DataNode.h"

namespace Ember::Bake {

/// What the steps of a bake share. A step reads sources, refuses bad data by throwing `DataError` (which
/// `DataNode::Fail` does, naming the file and the field) and puts what the game will load into `outputs`.
struct Bakery {
    /// The folder that holds data/, art/ and audio/.
    explicit Bakery(std::filesystem::path root);

    /// A JSON file below data/.
    struct Source {
        std::string address;  ///< Its path below the folder that was asked for, without ".json".
        std::string text;
        DataNode root;
    };
    /// The JSON files in and below data/`folder`, sorted.
    std::vector<Source> ReadFolder(std::string_view folder) const;
    /// Outputs those files as they are, under the same folder's name.
    std::vector<Source> CopyFolder(std::string_view folder);

    // Each refuses a name that leads nowhere.
    void CheckPicture(const DataNode& address) const;
    void CheckTemplate(const DataNode& address) const;
    void CheckEnemy(const DataNode& name) const;
    void CheckSchedule(const DataNode& name) const;
    void CheckSoundGroup(const DataNode& name) const;
    void CheckPlaylist(const DataNode& name) const;

    /// What a record was read from; for a later level of an item, with all that it inherits. A step may read
    /// members of its own from it; those that no step reads are refused at the end.
    const DataNode& SourceOf(const Game::DesignRecord& record) const { return recordSources.at(&record); }

    const std::filesystem::path root;
    /// By path below the assets folder. Nothing is written unless every step succeeds.
    std::map<std::string, std::string> outputs;

    StringTables strings;
    /// From the step that reads the design data on.
    std::shared_ptr<const Game::GameDataCollection> design;
    std::map<const Game::DesignRecord*, DataNode> recordSources;
    /// The skills that earn extra shots, as fire commands number them.
    std::set<int> extraBulletSkills;

private:
    void CheckFile(const DataNode& name, std::string_view folder, std::string_view extension) const;

    std::set<std::string> soundGroups;
    std::set<std::string> playlists;
};

}  // namespace Ember::Bake
