/*
 * Reads an audio folder's groups.json into sound groups and playlists, turning clip and tune names
 * into .wav paths. Members read with `Read` may be left out and then keep the struct's defaults,
 * while the others must be there. Unread members are refused only after both lists have been read.
 */
#include "engine/audio/AudioManifest.h"

#include "engine/assets/DataNode.h"

namespace Ember {
namespace {

SoundGroup ReadGroup(const DataNode& node, const std::filesystem::path& folder) {
    SoundGroup group{.name = node["name"].As<std::string>()};
    for (const DataNode& clip : node["clips"].Items())
        group.clips.push_back(folder / (clip.As<std::string>() + ".wav"));
    node.Read("volume", group.volume);
    node.Read("pitchVariation", group.pitchVariation);
    node.Read("voices", group.voices);
    node.Read("gap", group.gap);
    // With 0 voices the mixer's limit would be reached before anything sounded, and the group
    // would stay silent.
    if (group.clips.empty() || group.voices < 1) node.Fail("a group needs a clip and a voice");
    return group;
}

Playlist ReadPlaylist(const DataNode& node, const std::filesystem::path& folder) {
    Playlist playlist{.name = node["name"].As<std::string>(),
                      .tune = folder / (node["tune"].As<std::string>() + ".wav")};
    node.Read("volume", playlist.volume);
    return playlist;
}

}  // namespace

AudioManifest AudioManifest::Load(const std::filesystem::path& folder) {
    const DataNode root = DataNode::ReadFile(folder / "groups.json");
    AudioManifest manifest;
    for (const DataNode& node : root["groups"].Items()) manifest.groups.push_back(ReadGroup(node, folder / "sounds"));
    for (const DataNode& node : root["playlists"].Items()) {
        manifest.playlists.push_back(ReadPlaylist(node, folder / "music"));
    }
    root.RejectUnread();
    return manifest;
}

}  // namespace Ember
