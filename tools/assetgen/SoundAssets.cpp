// Every sound the game plays, written to the built-in resource folder under "Sounds/".
#include "Generators.h"
#include "Sound.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

bool WriteSounds(const Output& out) {
    const fs::path dir = out.resources / "Sounds";
    bool ok = true;

    // A soft, bright tap: short upward glide.
    Samples click = Tone(0.12, 880, 1320, 0.004, 0.035, 0.8);
    Normalize(click, 0.7f);
    ok &= Report(dir / "click.wav", WriteWav(Prepare(dir / "click.wav"), click));

    // Three rising notes of a major chord, a little reward sound.
    Samples chime = Silence(0.7);
    const double notes[] = {659.25, 830.61, 987.77};
    for (int i = 0; i < 3; ++i) MixInto(chime, Tone(0.45, notes[i], notes[i], 0.005, 0.18, 0.6), i * 0.09);
    Normalize(chime, 0.7f);
    ok &= Report(dir / "chime.wav", WriteWav(Prepare(dir / "chime.wav"), chime));
    return ok;
}

const Registrar kSounds("sounds", WriteSounds);

}  // namespace
}  // namespace assetgen
