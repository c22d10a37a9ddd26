#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Ember {

/// A named sound. Each play picks one of its clips.
struct SoundGroup {
    std::string name;
    std::vector<std::filesystem::path> clips;
    float volume = 1;
    float pitchVariation = 0;  ///< A play without a pitch of its own gets 1 ± up to this much.
    int voices = 1;            ///< With this many sounding, the next play cuts off the oldest.
    float gap = 0;             ///< Seconds after a play in which further ones are not heard.
};

/// A named, endlessly looping piece of music.
struct Playlist {
    std::string name;
    std::filesystem::path tune;
    float volume = 1;
};

/// The contents of an audio folder's groups.json, in the file's order.
struct AudioManifest {
    std::vector<SoundGroup> groups;
    std::vector<Playlist> playlists;

    /// Throws `DataError` when the file is missing or malformed. Opens no clip.
    static AudioManifest Load(const std::filesystem::path& folder);
};

}  // namespace Ember
