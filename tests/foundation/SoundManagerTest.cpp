/*
 * Drives SoundManager against a simulated audio system, with small silent WAV files in a temporary
 * folder standing for the game's clips. The fixture fills the global services and ports, makes its
 * scene current and only then asks for the manager, whose first frame starts the home music. Time
 * moves only through Steps, so a test decides exactly when a clip has run out. The checks read
 * either the manager's own queries or the child nodes of its player pool.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/AudioSystem.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GamePorts.h"
#include "foundation/GlobalState.h"
#include "foundation/SoundManager.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"

using CoreSound::SoundManager;
using DataCore::DataBaseManager;
namespace fs = std::filesystem;

namespace {

// Writes a silent 16-bit mono WAV of the given length.
void WriteWav(const fs::path& file, double seconds) {
    // At 8000 samples a second, 0.1 s gives 800 samples, which is 1600 bytes of data at two bytes
    // each.
    const uint32_t samples = static_cast<uint32_t>(seconds * 8000);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 36 bytes of remaining headers plus the
    // data, so 1636 for 800 samples.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, 8000 Hz, 16000 bytes a second, 2 bytes
    // per frame and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
}

struct Fixture {
    platform::MemoryPreferenceStore prefs;
    platform::FixedReachability online{true};
    engine::AudioSystem audio{engine::AudioMode::Simulated};
    // The process id keeps test processes running at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("velmora-sound-" + std::to_string(::getpid()));
    bool battle = false;
    // Declared after the stores and the audio system, so it is destroyed before them and its
    // components never outlive what they use.
    engine::Scene scene;
    SoundManager* sound = nullptr;

    Fixture() {
        ResetGlobalState();
        fs::create_directories(dir / "Sounds");
        WriteWav(dir / "Sounds" / "BGM.wav", 30);
        WriteWav(dir / "Sounds" / "BattleBGM.wav", 30);
        WriteWav(dir / "Sounds" / "Tap.wav", 0.1);
        WriteWav(dir / "Sounds" / "Win.wav", 1.5);
        Services().prefs = &prefs;
        Services().reachability = &online;
        Services().audio = &audio;
        Services().files.resourceDir = dir;
        // Captures the fixture rather than a value, so a test can change battle later and the next
        // query sees it.
        Ports().isBattleContext = [this] { return battle; };
        engine::Scene::SetCurrent(&scene);
        sound = SoundManager::Instance();
        Steps(1);  // Start: home music
    }
    ~Fixture() {
        ResetGlobalState();
        fs::remove_all(dir);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            // The scene moves first and the audio system is then brought to the same time. Ten
            // steps are about 0.167 s, enough to finish Tap (0.1 s) but not Win (1.5 s, 90 steps).
            scene.Step(1.0 / 60);
            audio.Update(scene.GetTime());
        }
    }
    int Busy(const char* id) const {
        int n = 0;
        for (size_t i = 0; i < sound->poolTrans->ChildCount(); ++i) {
            const engine::Node* c = sound->poolTrans->Child(i);
            // A player counts as busy when its node is active and carries the clip's id as its
            // name; the bool adds 0 or 1.
            n += c->ActiveSelf() && c->Name() == id;
        }
        return n;
    }
};

}  // namespace

TEST(SoundManager, StartsTheHomeMusicAndPlaysEffectsFromThePool) {
    Fixture f;
    EXPECT_TRUE(f.sound->CheckPlayingSound("BGM"));
    EXPECT_NEAR(f.sound->PlaySound("Tap", false, 1, -1), 0.1f, 1e-3) << "returns the clip's length";
    f.sound->PlaySound("Tap", false, 1, -1);
    EXPECT_EQ(f.Busy("Tap"), 2) << "two taps at once use two players";
    f.Steps(10);
    EXPECT_EQ(f.Busy("Tap"), 0) << "finished players go back to the pool";
    EXPECT_TRUE(f.sound->CheckPlayingSound("BGM")) << "music loops";
}

TEST(SoundManager, SwitchesAndMissingClips) {
    Fixture f;
    DataBaseManager::Instance()->SetSoundStatus(0);
    EXPECT_EQ(f.sound->PlaySound("Tap", false, 1, -1), 0);
    EXPECT_TRUE(f.sound->CheckPlayingSound("BGM")) << "sound off leaves the music";
    DataBaseManager::Instance()->SetSoundStatus(1);
    EXPECT_EQ(f.sound->PlaySound("NoSuchClip", false, 1, -1), 0);
    EXPECT_EQ(f.sound->PlaySound("../Sounds/Tap", false, 1, -1), 0) << "ids never leave the sound folder";
    // Ends the music the fixture started, so the last check shows that nothing was started while
    // music is off.
    f.sound->StopAllSound("");
    DataBaseManager::Instance()->SetMusicStatus(0);
    EXPECT_EQ(f.sound->PlayMusic("BGM"), 0);
    f.sound->CheckAndPlayBackgroundMusic();
    EXPECT_FALSE(f.sound->CheckPlayingSound("BGM"));
}

TEST(SoundManager, StopSoundStopsEveryPlayerOfThatIdAndStopAllKeepsTheException) {
    Fixture f;
    f.sound->PlaySound("Win", false, 1, -1);
    f.sound->PlaySound("Win", false, 1, -1);
    f.sound->PlayBattleBGM();
    // BGM from the fixture is expected to survive both the start of the battle music and this
    // call, which spares only the id it is given.
    f.sound->StopAllSound("BGM");
    EXPECT_TRUE(f.sound->CheckPlayingSound("BGM"));
    EXPECT_FALSE(f.sound->CheckPlayingSound("Win"));
    EXPECT_FALSE(f.sound->CheckPlayingSound("BattleBGM"));
    EXPECT_EQ(f.sound->GetAudioSourceById("Win"), nullptr);
    EXPECT_NE(f.sound->GetAudioSourceById("BGM"), nullptr);
}

TEST(SoundManager, AFullPoolDropsNewSounds) {
    Fixture f;
    // No frame passes in the loop, so no Win ends and frees its player. The music already holds
    // one, so the last of the kPoolSize requests is dropped, and so is the Tap after it.
    for (int i = 0; i < SoundManager::kPoolSize; ++i) f.sound->PlaySound("Win", false, 1, -1);
    EXPECT_EQ(f.sound->PlaySound("Tap", false, 1, -1), 0);
    EXPECT_EQ(f.Busy("Win"), SoundManager::kPoolSize - 1) << "one player holds the music";
}

TEST(SoundManager, MusicChoiceFollowsTheBattleContext) {
    Fixture f;
    f.battle = true;
    f.sound->CheckAndPlayBackgroundMusic();
    EXPECT_TRUE(f.sound->CheckPlayingSound("BattleBGM"));
    EXPECT_FALSE(f.sound->CheckPlayingSound("BGM"));
    f.battle = false;
    f.sound->CheckAndPlayBackgroundMusic();
    EXPECT_TRUE(f.sound->CheckPlayingSound("BGM"));
    EXPECT_FALSE(f.sound->CheckPlayingSound("BattleBGM"));
}

TEST(SoundManager, TheFirstResumeIsSwallowedLaterOnesRestartTheMusic) {
    Fixture f;
    f.sound->PlaySound("Win", false, 1, -1);
    // A resume with no pause before it, which is the one the manager ignores.
    f.scene.BroadcastApplicationPause(false);
    f.Steps(1);
    EXPECT_TRUE(f.sound->CheckPlayingSound("Win")) << "first resume changes nothing";
    f.scene.BroadcastApplicationPause(true);
    f.scene.BroadcastApplicationPause(false);
    // Only two frames have passed since Win began, far fewer than its 90, so its silence comes
    // from the resume and not from reaching its end.
    f.Steps(1);
    EXPECT_FALSE(f.sound->CheckPlayingSound("Win")) << "effects cut off by the pause stay off";
    EXPECT_TRUE(f.sound->CheckPlayingSound("BGM"));
}
