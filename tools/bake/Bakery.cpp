/*
 * Supplies the steps of a bake with parsed sources and with checks on the names they use. The
 * constructor loads the names of sound groups and playlists once; the other checks look for a file
 * below the source root. A check that finds nothing fails at the node that holds the name, so the
 * error points at the reference.
 */
#include "bake/Bakery.h"

#include <fmt/core.h>

#include "engine/audio/AudioManifest.h"
#include "engine/platform/Files.h"

namespace Ember::Bake {

namespace fs = std::filesystem;

Bakery::Bakery(fs::path sourceRoot) : root(std::move(sourceRoot)) {
    const auto manifest = AudioManifest::Load(root / "audio");
    for (const SoundGroup& group : manifest.groups) soundGroups.insert(group.name);
    for (const Playlist& playlist : manifest.playlists) playlists.insert(playlist.name);
}

std::vector<Bakery::Source> Bakery::ReadFolder(std::string_view folder) const {
    const fs::path base = root / "data" / folder;
    // Directory iterators promise no order; the set sorts the paths, so the same sources are
    // visited in the same order on each run.
    std::set<fs::path> files;
    // A folder that does not exist gives an empty list, not an error.
    if (is_directory(base)) files.insert(fs::recursive_directory_iterator(base), {});

    std::vector<Source> sources;
    for (const fs::path& file : files) {
        if (file.extension() != ".json") continue;
        const std::string shownName = file.lexically_relative(root);
        const auto text = Files::Read(file);
        if (!text) throw DataError(shownName + ": cannot be read");
        // For data/strings/menu/main.json, read from the folder "strings", the address is
        // "menu/main", while errors show the path from "data" on.
        sources.push_back(
            {file.lexically_relative(base).replace_extension(), *text, DataNode::Parse(*text, shownName)});
    }
    return sources;
}

std::vector<Bakery::Source> Bakery::CopyFolder(std::string_view folder) {
    auto sources = ReadFolder(folder);
    for (const Source& source : sources) outputs[fmt::format("{}/{}.json", folder, source.address)] = source.text;
    return sources;
}

void Bakery::CheckFile(const DataNode& name, std::string_view folder, std::string_view extension) const {
    // The picture "ui/card" is looked up as art/ui/card.svg below the root.
    const std::string file = fmt::format("{}/{}{}", folder, name.As<std::string>(), extension);
    if (!is_regular_file(root / file)) name.Fail("there is no " + file);
}

void Bakery::CheckPicture(const DataNode& address) const {
    CheckFile(address, "art", ".svg");
}

void Bakery::CheckTemplate(const DataNode& address) const {
    CheckFile(address, "data/templates", ".json");
}

void Bakery::CheckEnemy(const DataNode& name) const {
    CheckFile(name, "data/templates/enemies", ".json");
}

void Bakery::CheckSchedule(const DataNode& name) const {
    CheckFile(name, "data/spawns", ".json");
}

void Bakery::CheckSoundGroup(const DataNode& name) const {
    if (!soundGroups.contains(name.As<std::string>())) name.Fail("audio/groups.json has no such sound group");
}

void Bakery::CheckPlaylist(const DataNode& name) const {
    if (!playlists.contains(name.As<std::string>())) name.Fail("audio/groups.json has no such playlist");
}

}  // namespace Ember::Bake
