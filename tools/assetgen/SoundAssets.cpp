// Every sound the game plays, written to the built-in resource folder under "Sounds/".
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "Generators.h"
#include "Music.h"
#include "Sound.h"
#include "SynthEffects.h"
#include "Voice.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// Music sits a little under the effects and voices, so they read clearly over it.
constexpr LevelTarget kMusicLevel{-20, -1.1, 4, true};
constexpr LevelTarget kEffectLevel{-18, -1.1, 6, false};

template <typename Clip>
bool Save(const fs::path& dir, const std::string& id, Clip clip, const LevelTarget& level) {
    Level(clip, level);
    const fs::path file = dir / (id + ".wav");
    return Report(file, WriteWav(Prepare(file), clip));
}

bool WriteDemoSounds(const fs::path& dir) {
    // A soft, bright tap: short upward glide.
    Samples click = Tone(0.12, 880, 1320, 0.004, 0.035, 0.8);
    // Three rising notes of a major chord, a little reward sound.
    Samples chime = Silence(0.7);
    const double notes[] = {659.25, 830.61, 987.77};
    for (int i = 0; i < 3; ++i) MixInto(chime, Tone(0.45, notes[i], notes[i], 0.005, 0.18, 0.6), i * 0.09);
    bool ok = Save(dir, "click", click, kEffectLevel);
    ok &= Save(dir, "chime", chime, kEffectLevel);
    return ok;
}

bool WriteMusic(const fs::path& dir) {
    try {
        bool ok = Save(dir, "BGM", RenderHomeTheme(), kMusicLevel);
        ok &= Save(dir, "BattleBGM", RenderBattleTheme(), kMusicLevel);
        return ok;
    } catch (const std::invalid_argument& e) {
        // A mistake in a written tune: say which, rather than ship a wrong note.
        std::fprintf(stderr, "assetgen: music: %s\n", e.what());
        return false;
    }
}

bool WriteEffects(const fs::path& dir) {
    const std::pair<const char*, std::function<Samples()>> effects[] = {
        {"Tap", RenderTap},         {"Random", RenderRandom},   {"Waiting", RenderWaiting},
        {"Grading", RenderGrading}, {"Winner", RenderWinner},   {"Win", RenderWin},
        {"Lose", RenderLose},       {"Collect", RenderCollect},
    };
    bool ok = true;
    for (const auto& [id, render] : effects) {
        // Waiting repeats, so its limiter must see the end run into the start.
        LevelTarget level = kEffectLevel;
        level.loop = std::string(id) == "Waiting";
        ok &= Save(dir, id, render(), level);
    }
    return ok;
}

bool WriteVoices(const fs::path& dir) {
    const fs::path scratch =
        fs::temp_directory_path() / ("velmora-assetgen-voice-" + std::to_string(getpid()));
    bool ok = true;
    for (const VoiceLine& line : DollLines()) {
        std::string error;
        std::optional<Samples> voice = SpeakLine(line, scratch / (line.id + ".wav"), error);
        if (!voice) {
            std::fprintf(stderr, "assetgen: %s: %s\n", line.id.c_str(), error.c_str());
            ok = false;
            break;  // the same cause would fail every other line too
        }
        ok &= Save(dir, line.id, *voice, kEffectLevel);
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return ok;
}

bool WriteSounds(const Output& out) {
    const fs::path dir = out.resources / "Sounds";
    bool ok = WriteDemoSounds(dir);
    ok &= WriteEffects(dir);
    ok &= WriteMusic(dir);
    ok &= WriteVoices(dir);
    return ok;
}

const Registrar kSounds("sounds", WriteSounds);

}  // namespace
}  // namespace assetgen
