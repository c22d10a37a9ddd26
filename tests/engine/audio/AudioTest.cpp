/*
 * Measures what the audio engine really plays by capturing its mixed output and looking for known
 * frequencies in it. The fixture writes sine clips and a manifest to a temporary folder, Open
 * starts the engine on them, and Listen waits in real time for 50 ms of output, which Amplitude
 * then probes. Pitch moves a tone to another frequency, so sounds that overlap can be told apart.
 * The last test leaves the fixture aside and checks the assets beside the executable.
 */
#include <chrono>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <span>
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/DataNode.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioManifest.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int rate = 44100;
constexpr float toneAmplitude = 0.5f;
constexpr float tolerance = 0.01f;

/// A stereo 16-bit WAV file of one sine.
void WriteTone(const fs::path& path, double hertz, double seconds) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Writes the raw bytes of its arguments in order, so the type of an argument sets the width of
    // its field: an int fills four bytes and an int16_t two.
    const auto put = [&](auto... values) { (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...); };
    const int frames = static_cast<int>(seconds * rate);
    file << "RIFF";
    // The RIFF size counts what follows it: 36 more header bytes, then 4 bytes for each stereo
    // 16-bit frame.
    put(36 + frames * 4);
    file << "WAVEfmt ";
    // The format chunk: its length of 16, PCM, two channels, frames per second, bytes per second,
    // bytes per frame and bits per sample.
    put(16, int16_t{1}, int16_t{2}, rate, rate * 4, int16_t{4}, int16_t{16});
    file << "data";
    put(frames * 4);
    for (int i = 0; i < frames; ++i) {
        const auto sample =
            static_cast<int16_t>(32767 * toneAmplitude * std::sin(2 * std::numbers::pi * hertz * i / rate));
        put(sample, sample);
    }
}

/// The amplitude of one frequency. Multiples of 20 Hz do not leak into each other over the 50 ms that tests measure.
float Amplitude(std::span<const float> samples, double hertz) {
    // Correlates the samples with a rotating unit vector, as one bin of a Fourier transform does.
    // At 50 ms there are 2205 samples, which puts the bins 44100 / 2205 = 20 Hz apart.
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += double{samples[i]} * std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate);
    }
    // A real sine of amplitude A sums to A * N / 2, because half of it lies at the negative
    // frequency; hence the factor of 2.
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(samples.size()));
}

/// Plays through SDL's disk driver, which writes the mixed output to a file as a device would play it.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // mkdtemp replaces the X's in place, so it needs a string that it may change.
        std::string pattern = fs::temp_directory_path() / "emberfield-audio-XXXXXX";
        folder = mkdtemp(pattern.data());
        WriteTone(folder / "sounds/long.wav", 400, 3);
        // The clip holds 20 whole cycles, so it can loop without a jump at the seam.
        WriteTone(folder / "sounds/short.wav", 400, 0.05);
        WriteTone(folder / "music/low.wav", 200, 0.1);
        WriteTone(folder / "music/high.wav", 1000, 0.1);
        std::ofstream(folder / "groups.json") << R"({
            "groups": [
                {"name": "Tone", "clips": ["long"], "volume": 0.5, "voices": 2},
                {"name": "Rare", "clips": ["long"], "voices": 2, "gap": 600},
                {"name": "Crowd", "clips": ["long"], "voices": 100},
                {"name": "Blip", "clips": ["short"]}],
            "playlists": [{"name": "low", "tune": "low", "volume": 0.5}, {"name": "high", "tune": "high"}]})";
    }

    ~AudioTest() override {
        // The engine must stop before the folder goes, since its clips and the capture lie there.
        AudioManager::Shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::remove_all(folder);
    }

    // The variables must be set before Initialize, which opens the device that they choose.
    void Open(const char* driver = "disk") {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", Capture().c_str(), 1);
        AudioManager::Initialize(folder);
    }

    /// The left channel over 50 ms that begin `delay` seconds from now. The default outlasts the device's buffers.
    std::vector<float> Listen(double delay = 0.08) const {
        std::vector<Vec2> frames(rate / 20);
        // Dividing by the frame size and multiplying again puts the start on a whole frame. A
        // start inside a frame would swap the channels or split a float.
        const auto start = (fs::file_size(Capture()) / sizeof(Vec2) + static_cast<size_t>(delay * rate)) * sizeof(Vec2);
        const auto bytes = frames.size() * sizeof(Vec2);
        while (fs::file_size(Capture()) < start + bytes) std::this_thread::sleep_for(std::chrono::milliseconds(5));

        std::ifstream file(Capture(), std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start));
        file.read(reinterpret_cast<char*>(frames.data()), static_cast<std::streamsize>(bytes));
        std::vector<float> left;
        for (const Vec2& frame : frames) left.push_back(frame.x);
        return left;
    }

    fs::path Capture() const { return folder / "output.raw"; }

    fs::path folder;
};

TEST_F(AudioTest, PitchAndEveryVolumeReachTheOutput) {
    Open();
    AudioManager::PlaySoundAt("Tone", {3, 4, 0}, 0.5f, 1.5f);
    const auto heard = Listen();
    // The tone's 0.5, the group's 0.5 and the call's 0.5 give 0.125, at 400 * 1.5 = 600 Hz. The
    // distance of 5 takes nothing away.
    EXPECT_NEAR(Amplitude(heard, 600), toneAmplitude * 0.5f * 0.5f, tolerance);
    EXPECT_NEAR(Amplitude(heard, 400), 0, tolerance);

    AudioManager::SetMasterVolume(0.5f);
    AudioManager::SetPlaylistMasterVolume(0);
    AudioManager::PlaySound("Tone");
    const auto quieter = Listen();
    // The first sound is still playing and is halved with the master, to 0.0625. The new one, at
    // full call volume, reaches 0.125, and the playlist master of 0 touches neither.
    EXPECT_NEAR(Amplitude(quieter, 600), toneAmplitude * 0.5f * 0.5f * 0.5f, tolerance);
    EXPECT_NEAR(Amplitude(quieter, 400), toneAmplitude * 0.5f * 0.5f, tolerance);
}

TEST_F(AudioTest, AFullGroupCutsItsOldestVoiceAndAGapDropsRepeats) {
    Open();
    // Tone has two voices, so the third sound cuts the first, at 400 Hz, and leaves 500 and 600.
    for (const float pitch : {1.f, 1.25f, 1.5f}) AudioManager::PlaySound("Tone", 0.5f, pitch);
    // The gap of 600 drops the second sound, at 800 Hz, although a voice is free.
    for (const float pitch : {1.75f, 2.f}) AudioManager::PlaySound("Rare", 0.25f, pitch);
    const auto heard = Listen();
    for (const double hertz : {500, 600, 700}) EXPECT_NEAR(Amplitude(heard, hertz), toneAmplitude / 4, tolerance);
    for (const double hertz : {400, 800}) EXPECT_NEAR(Amplitude(heard, hertz), 0, tolerance);
}

TEST_F(AudioTest, MoreSoundsThanChannelsNeverClip) {
    Open();
    // Sixty tones of amplitude 0.5 could add up to 30, far beyond full scale. Their pitches
    // differ, so they do not simply repeat one wave.
    for (int i = 0; i < 60; ++i) AudioManager::PlaySound("Crowd", 1, 0.5f + 0.01f * static_cast<float>(i));
    const auto [lowest, highest] = std::ranges::minmax(Listen());
    EXPECT_GT(lowest, -1);
    EXPECT_LT(highest, 1);
    // Silence would pass the two checks above, so the output must also swing.
    EXPECT_GT(highest - lowest, 0.2f);
}

TEST_F(AudioTest, PlaylistsLoopCrossFadeAndFollowTheirOwnMaster) {
    constexpr double afterFade = 0.7;
    Open();
    // Mutes the sounds; the playlists must still be heard.
    AudioManager::SetMasterVolume(0);
    AudioManager::StartPlaylist("high");  // Replaced before its fade-in has begun.
    AudioManager::StartPlaylist("low");
    // The tune lasts 0.1 s, so hearing it this late shows that it loops.
    const auto first = Listen(afterFade);
    EXPECT_NEAR(Amplitude(first, 200), toneAmplitude * 0.5f, tolerance);
    EXPECT_NEAR(Amplitude(first, 1000), 0, tolerance);

    AudioManager::StartPlaylist("high");
    // Early enough to catch both tunes in the middle of the cross-fade.
    const auto during = Listen(0.1);
    EXPECT_GT(Amplitude(during, 200), tolerance);
    EXPECT_GT(Amplitude(during, 1000), tolerance);

    AudioManager::SetPlaylistMasterVolume(0.25f);
    const auto second = Listen(afterFade);
    EXPECT_NEAR(Amplitude(second, 200), 0, tolerance);
    EXPECT_NEAR(Amplitude(second, 1000), toneAmplitude * 0.25f, tolerance);

    AudioManager::StopAllPlaylists();
    EXPECT_NEAR(Amplitude(Listen(afterFade), 1000), 0, tolerance);
}

TEST_F(AudioTest, ASourceLoopsAtItsOwnVolumeUntilItsObjectGoes) {
    Open();
    AudioManager::SetMasterVolume(0);
    // Inactive at first, so that the settings are loaded before the source wakes.
    SceneObject& object = SceneObject::Create("Hum", SceneObject::Initially::Inactive);
    auto& source = object.Add<AudioSource>();
    source.Load(DataNode::Parse(R"({"group": "Blip", "loop": true})", "hum.json"));
    object.SetActive(true);
    // The clip lasts 0.05 s, so after 0.15 s only a loop can still sound. The master is 0, which
    // shows that the source does not follow it.
    EXPECT_NEAR(Amplitude(Listen(0.15), 400), toneAmplitude, tolerance);

    source.SetVolume(0.5f);
    EXPECT_NEAR(Amplitude(Listen(), 400), toneAmplitude * 0.5f, tolerance);

    object.DestroyImmediate();
    EXPECT_NEAR(Amplitude(Listen(), 400), 0, tolerance);
}

TEST_F(AudioTest, WithoutADeviceRequestsAreStillCheckedAndReported) {
    EXPECT_FALSE(AudioManager::PlaySound("Tone"));
    // With no device the clips are not needed: the sounds count as ready and requests succeed even
    // though the files are gone.
    fs::remove_all(folder / "sounds");
    Open("no-such-driver");
    EXPECT_TRUE(WasLogged("No sound device"));
    EXPECT_TRUE(AudioManager::SoundsReady());
    EXPECT_THAT(AudioManager::GroupNames(), ElementsAre("[Type In]", "[None]", "Tone", "Rare", "Crowd", "Blip"));

    std::vector<std::optional<float>> pitches;
    AudioManager::SetObserver([&](const PlayedSound& sound) { pitches.push_back(sound.pitch); });
    EXPECT_TRUE(AudioManager::PlaySound("Rare"));
    // Falls within the gap of the call before it, yet it still succeeds, is counted and reaches
    // the observer.
    EXPECT_TRUE(AudioManager::PlaySound("Rare", 1, 2));
    for (const char* name : {"", "[None]", "Typo", "Typo"}) EXPECT_FALSE(AudioManager::PlaySound(name));
    EXPECT_THAT(pitches, ElementsAre(std::nullopt, 2));
    EXPECT_EQ(AudioManager::PlayCount("Rare"), 2);

    EXPECT_TRUE(AudioManager::StartPlaylist("low"));
    EXPECT_FALSE(AudioManager::StartPlaylist("middle"));
    EXPECT_EQ(AudioManager::CurrentPlaylist(), "low");
    // The empty name and [None] are refused without a fault, and the repeated Typo is reported
    // once.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Typo"), HasSubstr("middle")));
}

TEST_F(AudioTest, AMissingClipIsAFaultAndABadManifestIsRefused) {
    fs::remove(folder / "sounds/short.wav");
    Open("dummy");
    AudioManager::PlaySound("Blip");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("short.wav")));

    std::ofstream(folder / "groups.json") << R"({"groups": [{"name": "Empty", "clips": []}], "playlists": []})";
    // The refused manifest also leaves the engine without the sounds of the earlier Open.
    EXPECT_THROW(Open("dummy"), DataError);
    EXPECT_FALSE(AudioManager::SoundsReady());
}

TEST(AudioAssets, EveryClipIsRenderedAndEveryTuneIsLong) {
    // Two channels of two bytes at 44100 frames make 176400 bytes a second, so 45 seconds need
    // 7938000 bytes.
    constexpr uintmax_t tuneBytesPerSecond = rate * 2 * sizeof(int16_t);
    const auto manifest = AudioManifest::Load(fs::read_symlink("/proc/self/exe").parent_path() / "assets/audio");
    for (const SoundGroup& group : manifest.groups) {
        for (const fs::path& clip : group.clips) EXPECT_TRUE(fs::exists(clip)) << clip;
    }
    for (const Playlist& playlist : manifest.playlists) {
        EXPECT_GE(fs::file_size(playlist.tune), 45 * tuneBytesPerSecond) << playlist.name;
    }
}

}  // namespace
}  // namespace Ember
