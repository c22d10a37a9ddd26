/*
 * Answers the game's audio requests by name and passes on to a Mixer whatever should be heard. A
 * sound request goes through Admit, which finds the group, counts the request and tells the
 * observer, and only then to the mixer, if there is one. Counts, reports and the current playlist
 * are therefore kept without a device too. All functions share one `state`, which Initialize fills
 * and Shutdown resets.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/audio/AudioManifest.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace Ember::AudioManager {
namespace {

struct GroupEntry {
    // The group's place in the manifest, which is also its place in the Mixer. It is not an index
    // into `groupNames`, where the two reserved names come first: the first group has 0 here and 2
    // there.
    size_t index = 0;
    int playCount = 0;
};

struct State {
    bool ready = false;
    std::map<std::string, GroupEntry, std::less<>> groups;
    std::vector<std::string> groupNames{reservedNames.begin(), reservedNames.end()};
    std::vector<Playlist> playlists;
    std::unique_ptr<Mixer> mixer;  ///< Empty when there is no device.
    std::string currentPlaylist;
    float masterVolume = 1;
    float playlistMasterVolume = 1;
    std::vector<std::string> unknownNames;  ///< Already logged.
    std::function<void(const PlayedSound&)> observer;
};

/// Never destroyed: an AudioSource may stop its voice while the process's statics are being torn down.
State& state = *new State;

void ReportUnknown(std::string_view kind, std::string_view name) {
    const auto listedIn = [&](const auto& names) { return std::ranges::find(names, name) != names.end(); };
    // Each name is logged once, whatever its kind: one reported as a sound group is not reported
    // again as a playlist.
    if (!state.ready || name.empty() || listedIn(reservedNames) || listedIn(state.unknownNames)) return;
    state.unknownNames.emplace_back(name);
    Log::Fault("There is no {} named \"{}\"", kind, name);
}

/// Counts and reports a request. Returns the group's index, if it has one.
std::optional<size_t> Admit(std::string_view group, float volume, std::optional<float> pitch,
                            std::optional<Vec3> position) {
    const auto found = state.groups.find(group);
    if (found == state.groups.end()) {
        ReportUnknown("sound group", group);
        return std::nullopt;
    }
    ++found->second.playCount;
    // Told before the mixer applies its gap and voice limit, so the observer also hears of plays
    // that stay silent. It must not call Initialize or Shutdown, because `found` is used again
    // below.
    if (state.observer) state.observer({found->first, volume, pitch, position});
    return found->second.index;
}

bool Play(std::string_view group, float volume, std::optional<float> pitch, std::optional<Vec3> position) {
    const auto index = Admit(group, volume, pitch, position);
    if (index && state.mixer) state.mixer->Play({.group = *index, .volume = volume, .pitch = pitch});
    // True means that the group exists, not that anything sounds.
    return index.has_value();
}

const Playlist* FindPlaylist(std::string_view name) {
    const auto found = std::ranges::find(state.playlists, name, &Playlist::name);
    // Points into `state.playlists`, so it holds only until the next Initialize or Shutdown.
    return found == state.playlists.end() ? nullptr : &*found;
}

}  // namespace

void Initialize(const std::filesystem::path& folder, AudioOutput output) {
    // Clears the observer and the volumes as well, so they have to be set after Initialize. If
    // loading the manifest then throws, the state stays empty and not ready.
    Shutdown();
    AudioManifest manifest = AudioManifest::Load(folder);
    for (size_t index = 0; index < manifest.groups.size(); ++index) {
        // If two groups share a name, the later one is played, while `groupNames` lists both.
        state.groups[manifest.groups[index].name].index = index;
        state.groupNames.push_back(manifest.groups[index].name);
    }
    state.playlists = std::move(manifest.playlists);
    // Set before the device is opened, so a machine without one still checks names and counts
    // plays.
    state.ready = true;

    if (output == AudioOutput::None) return;
    try {
        state.mixer = std::make_unique<Mixer>(manifest.groups);
    } catch (const std::runtime_error& error) {
        // Only the mixer is missing after this. Errors in the manifest are not caught here, as it
        // was loaded before the `try`.
        Log::Warning("No sound device ({}): playing silently", error.what());
    }
}

void Shutdown() {
    // Replacing the state destroys the old mixer, which closes the device.
    state = State{};
}

bool SoundsReady() {
    return state.ready;
}

bool HasDevice() {
    return state.mixer != nullptr;
}

const std::vector<std::string>& GroupNames() {
    return state.groupNames;
}

bool HasGroup(std::string_view group) {
    return state.groups.contains(group);
}

bool HasPlaylist(std::string_view playlist) {
    return FindPlaylist(playlist) != nullptr;
}

bool PlaySound(std::string_view group, float volume, std::optional<float> pitch) {
    return Play(group, volume, pitch, std::nullopt);
}

bool PlaySoundAt(std::string_view group, Vec3 position, float volume, std::optional<float> pitch) {
    return Play(group, volume, pitch, position);
}

bool StartPlaylist(std::string_view playlist) {
    const Playlist* found = FindPlaylist(playlist);
    if (!found) {
        ReportUnknown("playlist", playlist);
        return false;
    }
    // Compared before the name is updated, so asking for the playlist that is already current does
    // not restart it.
    if (state.mixer && playlist != state.currentPlaylist) state.mixer->Music().CrossFadeTo(*found);
    state.currentPlaylist = found->name;
    return true;
}

void StopAllPlaylists() {
    // With the name cleared, starting the same playlist again counts as a change and fades it back
    // in.
    state.currentPlaylist.clear();
    if (state.mixer) state.mixer->Music().FadeOut();
}

const std::string& CurrentPlaylist() {
    return state.currentPlaylist;
}

float MasterVolume() {
    return state.masterVolume;
}

void SetMasterVolume(float volume) {
    // Kept even without a mixer, so that the getter gives the same answer. A volume of 1.5 becomes
    // 1.
    state.masterVolume = std::clamp(volume, 0.f, 1.f);
    if (state.mixer) state.mixer->SetMasterVolume(state.masterVolume);
}

float PlaylistMasterVolume() {
    return state.playlistMasterVolume;
}

void SetPlaylistMasterVolume(float volume) {
    state.playlistMasterVolume = std::clamp(volume, 0.f, 1.f);
    if (state.mixer) state.mixer->Music().SetVolume(state.playlistMasterVolume);
}

int PlayCount(std::string_view group) {
    const auto found = state.groups.find(group);
    return found == state.groups.end() ? 0 : found->second.playCount;
}

void SetObserver(std::function<void(const PlayedSound&)> observer) {
    state.observer = std::move(observer);
}

VoiceId StartVoice(std::string_view group, float volume, bool loop) {
    const auto index = Admit(group, volume, std::nullopt, std::nullopt);
    if (!index || !state.mixer) return VoiceId::None;
    // `owned` frees the voice from the group's gap and voice limit and from the master volume, and
    // keeps later plays from cutting it off.
    return state.mixer->Play({.group = *index, .volume = volume, .pitch = std::nullopt, .loop = loop, .owned = true});
}

void SetVoiceVolume(VoiceId voice, float volume) {
    // An id of None, or of a voice whose channel has been taken over, matches no channel in the
    // mixer and changes nothing.
    if (state.mixer) state.mixer->SetVolume(voice, volume);
}

void StopVoice(VoiceId voice) {
    if (state.mixer) state.mixer->Stop(voice);
}

}  // namespace Ember::AudioManager
