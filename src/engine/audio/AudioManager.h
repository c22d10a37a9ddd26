#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Ember {

enum class AudioOutput {
    Device,  ///< The default sound device; without one, the same as None after one log line.
    None,    ///< Names are checked and plays are reported, but no clip is opened.
};

/// One sounding clip. Safe to keep after the sound has ended.
enum class VoiceId : uint64_t { None };

/// A request for a sound group, as its caller made it.
struct PlayedSound {
    std::string group;
    float volume = 1;
    std::optional<float> pitch;
    std::optional<Vec3> position;
};

/// Plays the sound groups and playlists of audio/groups.json. Main thread only.
///
/// Before Initialize and after Shutdown every request is ignored without complaint. What is answered and
/// reported does not depend on whether anything is audible, so the game behaves alike with and without a device.
namespace AudioManager {

/// They open the list of group names and name no group: playing one does nothing.
inline constexpr std::array<std::string_view, 2> reservedNames = {"[Type In]", "[None]"};

/// Starts afresh from `folder`/groups.json. Throws `DataError` when that file is missing or malformed.
void Initialize(const std::filesystem::path& folder, AudioOutput output = AudioOutput::Device);
/// Closes the device and forgets everything, the volumes and the observer included.
void Shutdown();
/// True between Initialize and Shutdown.
bool SoundsReady();
bool HasDevice();

/// The reserved names, then the groups in the manifest's order. An index into this list is a sound key.
const std::vector<std::string>& GroupNames();
bool HasGroup(std::string_view group);
bool HasPlaylist(std::string_view playlist);

/// Plays one of the group's clips, within the group's voice limit. `pitch` is a speed (2 is an octave up) and
/// replaces the group's own. False for a name that is no group; unless empty or reserved, that is a fault.
bool PlaySound(std::string_view group, float volume = 1, std::optional<float> pitch = std::nullopt);
/// The field is one screen wide, so the point is reported to the observer but neither pans nor fades the sound.
bool PlaySoundAt(std::string_view group, Vec3 position, float volume = 1, std::optional<float> pitch = std::nullopt);

/// Cross-fades to the playlist and loops it. The current one plays on if it is the same or the name is unknown.
bool StartPlaylist(std::string_view playlist);
void StopAllPlaylists();
/// Empty when none plays.
const std::string& CurrentPlaylist();

/// Both volumes are kept within 0 to 1 and act at once on what is already sounding.
float MasterVolume();
void SetMasterVolume(float volume);
float PlaylistMasterVolume();
void SetPlaylistMasterVolume(float volume);

/// How often the group was asked for since Initialize, heard or not.
int PlayCount(std::string_view group);
/// The observer is told of every request that PlayCount counts. Pass nullptr to remove it.
void SetObserver(std::function<void(const PlayedSound&)> observer);

/// What `AudioSource` is built on: a voice with its own volume, outside the master volume and the group's limits.
VoiceId StartVoice(std::string_view group, float volume, bool loop);
void SetVoiceVolume(VoiceId voice, float volume);
void StopVoice(VoiceId voice);

}  // namespace AudioManager
}  // namespace Ember
