/*
 * Exercises audio players, clip loading and the clip cache, mostly on a simulated system that
 * advances only when a test calls Update with a clock of its own. Players are created on a system
 * and hold one of its channels, and because the clock is fixed, waiting, playing and ending can be
 * checked to the frame. Clip files are written by hand into a folder per test and decoded from
 * there. The last test repeats the basics through SDL_mixer, where a device opens.
 */
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/AudioSystem.h"
#include "tests/support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60;

// A simulated system driven by a fixed clock.
struct Audio {
    AudioSystem system{AudioMode::Simulated};
    Time time;

    // Each frame moves the clock first and then updates the system. timeScale touches only
    // deltaTime and time; the unscaled pair runs on, so a scale of 0 pauses the game while real
    // time passes.
    void Steps(int n, float timeScale = 1) {
        for (int i = 0; i < n; ++i) {
            time.frameCount += 1;
            time.unscaledDeltaTime = kFrame;
            time.deltaTime = kFrame * timeScale;
            time.unscaledTime += kFrame;
            time.time += time.deltaTime;
            system.Update(time);
        }
    }
};

// A folder of its own per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        // GoogleTest gives null here outside a running test, so a TempFolder belongs in a test
        // body.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised names hold slashes
        path_ = fs::path(::testing::TempDir()) / ("velmora_" + name + "_" + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports instead of throwing, since an exception leaving a
        // destructor would end the program.
        fs::remove_all(path_, ec);
    }
    fs::path operator/(const std::string& name) const { return path_ / name; }

  private:
    fs::path path_;
};

// PCM WAV by hand: the 44-byte header, then silence.
void WriteWav(const fs::path& file, int rate, int channels, int bits, int frames) {
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian. Writing byte by byte, lowest first, gives that on any
    // machine: 0x0102 goes out as 02 01.
    auto u32 = [&](uint32_t v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.write(b, 4);
    };
    auto u16 = [&](uint16_t v) {
        const char b[2] = {char(v), char(v >> 8)};
        out.write(b, 2);
    };
    // One frame is a sample for every channel: 2 channels of 16 bits make 4 bytes, so 44100 frames
    // take 176400.
    const uint32_t frameBytes = static_cast<uint32_t>(channels * bits / 8);
    const uint32_t dataBytes = frameBytes * static_cast<uint32_t>(frames);
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes up to and including itself, hence 44 - 8 = 36 plus the
    // samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * frameBytes);
    u16(static_cast<uint16_t>(frameBytes));
    u16(static_cast<uint16_t>(bits));
    out.write("data", 4);
    u32(dataBytes);
    // 8-bit WAV samples are unsigned with their middle at 128; wider ones are signed, with silence
    // at 0.
    const std::vector<char> silence(dataBytes, bits == 8 ? char(128) : char(0));
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

using testsupport::LogCapture;

}  // namespace

TEST(AudioPlayer, ClipPlaysForItsLengthThenEnds) {
    Audio a;
    AudioPlayer player(a.system);
    auto clip = a.system.RegisterClip("half", 0.5);
    player.Play(clip);
    EXPECT_TRUE(player.IsPlaying());
    a.Steps(29);
    EXPECT_TRUE(player.IsPlaying());
    a.Steps(1);
    EXPECT_FALSE(player.IsPlaying()) << "0.5 s is 30 frames";
    EXPECT_EQ(player.Clip(), clip.get()) << "the clip stays after it ends";
}

TEST(AudioPlayer, LoopingPlaysOnUntilStopped) {
    Audio a;
    AudioPlayer player(a.system);
    player.Play(a.system.RegisterClip("loop", 0.5), true);
    a.Steps(600);
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    a.Steps(60);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(AudioPlayer, RealTimeEndsAPlayEvenWhileGameTimeIsPaused) {
    Audio a;
    AudioPlayer player(a.system);
    player.Play(a.system.RegisterClip("half", 0.5));
    a.Steps(30, /*timeScale=*/0);
    EXPECT_FALSE(player.IsPlaying()) << "a device plays in real time";
}

TEST(AudioPlayer, DelayedPlayWaitsInGameTimeThenPlaysItsWholeLength) {
    Audio a;
    AudioPlayer player(a.system);
    // The last argument is a delay in seconds. It takes 60 frames of game time, and the clip then
    // gets its full 30, so the play ends at frame 90.
    player.Play(a.system.RegisterClip("half", 0.5), false, 1, 1.0);
    a.Steps(59);
    EXPECT_TRUE(player.IsPending());
    EXPECT_TRUE(player.IsPlaying()) << "busy while waiting";
    a.Steps(1);
    EXPECT_FALSE(player.IsPending()) << "started at 1 s";
    EXPECT_TRUE(player.IsPlaying());
    a.Steps(29);
    EXPECT_TRUE(player.IsPlaying());
    a.Steps(1);
    EXPECT_FALSE(player.IsPlaying()) << "ended 0.5 s after it started";

    // Paused game time holds a pending play.
    player.Play(a.system.GetClip("half"), false, 1, 0.5);
    a.Steps(120, /*timeScale=*/0);
    EXPECT_TRUE(player.IsPending());
    a.Steps(30);
    EXPECT_FALSE(player.IsPending());
}

TEST(AudioPlayer, StopCancelsAPendingPlay) {
    Audio a;
    AudioPlayer player(a.system);
    player.Play(a.system.RegisterClip("half", 0.5), false, 1, 0.5);
    a.Steps(10);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Looks at each frame rather than once at the end: a play that slipped through would start 30
    // frames after Play and be over by 60, long before the last check.
    for (int i = 0; i < 120; ++i) {
        a.Steps(1);
        ASSERT_FALSE(player.IsPlaying()) << "frame " << i;
    }
}

TEST(AudioPlayer, PlayReplacesTheCurrentClipAndItsSettings) {
    Audio a;
    AudioPlayer player(a.system);
    player.Play(a.system.RegisterClip("music", 5), true, 0.25f);
    a.Steps(10);
    auto effect = a.system.RegisterClip("effect", 0.5);
    player.Play(effect, false, 2.0f);
    EXPECT_EQ(player.Clip(), effect.get());
    EXPECT_FALSE(player.Loop());
    EXPECT_EQ(player.Volume(), 1) << "volume is clamped to 0..1";
    // Ten frames of the first play have gone by. Were they counted, the effect would end after 20
    // more frames; it must last its own 30.
    a.Steps(29);
    EXPECT_TRUE(player.IsPlaying());
    a.Steps(1);
    EXPECT_FALSE(player.IsPlaying()) << "timed from the replacement, not the first play";

    player.SetVolume(-1);
    EXPECT_EQ(player.Volume(), 0);
    // Playing null is allowed and acts as a stop that also lets go of the clip.
    player.Play(nullptr);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Clip(), nullptr);
}

TEST(AudioPlayer, PlayersOwnTheirChannelsAndGiveThemBack) {
    Audio a;
    AudioSystem& system = a.system;
    auto clip = system.RegisterClip("loop", 1);
    std::vector<AudioPlayer> players;
    // No reserve, so the players are relocated as the vector grows and must bring their channels
    // with them.
    for (int i = 0; i < AudioSystem::kDefaultChannels + 3; ++i) players.emplace_back(system);
    EXPECT_GE(system.ChannelCount(), AudioSystem::kDefaultChannels + 3) << "more players, more channels";
    for (size_t i = 1; i < players.size(); ++i) EXPECT_NE(players[i].Channel(), players[i - 1].Channel());

    players[0].Play(clip, true);
    players[1].Play(clip, true);
    players[1].Stop();
    EXPECT_TRUE(players[0].IsPlaying()) << "stopping one player leaves the others";

    // Moving keeps the play; the moved-from player is inert.
    AudioPlayer moved = std::move(players[0]);
    EXPECT_TRUE(moved.IsPlaying());
    EXPECT_FALSE(players[0].IsPlaying());
    // Noted now, as the block below moves the player out and destroys it, which gives the channel
    // back for next to pick up.
    const int channel = moved.Channel();
    { AudioPlayer gone = std::move(moved); }
    AudioPlayer next(system);
    EXPECT_EQ(next.Channel(), channel) << "a destroyed player's channel is reused";
    EXPECT_FALSE(next.IsPlaying()) << "and it comes back silent";
}

TEST(AudioPlayer, OutlivingItsSystemIsHarmless) {
    auto system = std::make_unique<AudioSystem>(AudioMode::Simulated);
    AudioPlayer player(*system);
    auto clip = system->RegisterClip("loop", 1);
    player.Play(clip, true);
    // The test still holds the clip, but the system behind the player is gone. The player has to
    // cope with that in each call below, and in its destructor at the end of the test.
    system.reset();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Clip(), nullptr);
    player.Play(clip, true);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

// The length comes from the decoded samples: bytes / (rate × channels × bytes per sample).
struct WavCase {
    int rate, channels, bits, frames;
    double seconds;
};

class AudioClipLength : public ::testing::TestWithParam<WavCase> {};

TEST_P(AudioClipLength, ComesFromTheDecodedSamples) {
    TempFolder folder;
    const auto& c = GetParam();
    const fs::path file = folder / "clip.wav";
    WriteWav(file, c.rate, c.channels, c.bits, c.frames);
    AudioSystem system(AudioMode::Simulated);
    auto clip = system.LoadClip("clip", file);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), c.seconds, 1e-9);
    EXPECT_EQ(clip->Name(), "clip");
}

// The seconds are frames / rate. For the last case 12000 frames of 8 bytes are 96000 bytes at
// 384000 a second, 0.25 s; the mix of widths and channel counts catches a formula that forgets
// either.
INSTANTIATE_TEST_SUITE_P(Formats, AudioClipLength,
                         ::testing::Values(WavCase{22050, 1, 16, 11025, 0.5},
                                           WavCase{44100, 2, 16, 44100, 1.0}, WavCase{8000, 1, 8, 2000, 0.25},
                                           WavCase{48000, 2, 32, 12000, 0.25}));

TEST(AudioClipCache, DecodesAFileOnce) {
    TempFolder folder;
    const fs::path file = folder / "tap.wav";
    WriteWav(file, 22050, 1, 16, 2205);
    AudioSystem system(AudioMode::Simulated);
    EXPECT_EQ(system.GetClip("Tap"), nullptr);
    auto first = system.LoadClip("Tap", file);
    ASSERT_TRUE(first);
    fs::remove(file);
    auto again = system.LoadClip("Tap", file);
    EXPECT_EQ(again, first) << "served from the cache: the file is gone";
    EXPECT_EQ(system.GetClip("Tap"), first);
}

struct BadFileCase {
    const char* name;
    const char* contents;  // null: no file at all
};

class AudioClipBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(AudioClipBadFile, IsNullAndLoggedWithTheFileName) {
    TempFolder folder;
    const fs::path file = folder / "Voice3.wav";
    // Null leaves the file missing, while an empty string still creates a file of zero bytes; they
    // are separate cases.
    if (GetParam().contents)
        std::ofstream(file, std::ios::binary) << GetParam().contents;
    AudioSystem system(AudioMode::Simulated);
    LogCapture log;
    EXPECT_EQ(system.LoadClip("Voice3", file), nullptr);
    EXPECT_EQ(system.GetClip("Voice3"), nullptr) << "a failure is not cached";
    EXPECT_NE(log.Text().find(file.string()), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("Voice3"), std::string::npos) << log.Text();

    // Same name and path, now with a valid file: a remembered failure would still give null.
    WriteWav(file, 22050, 1, 16, 2205);
    EXPECT_TRUE(system.LoadClip("Voice3", file)) << "once the file is fixed it loads";
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioClipBadFile,
                         ::testing::Values(BadFileCase{"Missing", nullptr}, BadFileCase{"Empty", ""},
                                           BadFileCase{"NotAudio", "RIFF\x10\0\0\0WAVEjunkjunkjunk"},
                                           BadFileCase{"Text", "hello, this is not a sound"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Through SDL_mixer on SDL's dummy audio driver; skipped when no device opens.
TEST(AudioDevice, PlaysChunksOnItsChannels) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The variable is set before the system is built, as SDL reads it when audio starts. The final
    // 0 leaves a driver already chosen in the environment alone.
    AudioSystem system(AudioMode::Device);
    if (system.Simulated())
        GTEST_SKIP() << "no audio device";
    TempFolder folder;
    const fs::path file = folder / "tone.wav";
    WriteWav(file, 22050, 1, 16, 11025);
    auto clip = system.LoadClip("tone", file);
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->Chunk(), nullptr);
    // A looser tolerance than for the simulated system, because conversion to the device's rate
    // can change the number of samples.
    EXPECT_NEAR(clip->Length(), 0.5, 1e-3) << "measured after conversion to the device's format";

    AudioPlayer player(system);
    player.Play(clip, true, 0.5f);
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}
