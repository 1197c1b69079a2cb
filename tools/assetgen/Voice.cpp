#include "Voice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "Synth.h"
#include "SynthReverb.h"
#include "SynthSvf.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// A bright, young female variant; every line shares it so the doll keeps one voice.
constexpr const char* kVoice = "en-us+f4";
// Played back a semitone faster: younger and brighter, and a touch snappier.
constexpr double kLift = 1.0595;

// Runs espeak-ng with a fixed argument list (no shell), the text as one argument.
bool RunEspeak(const VoiceLine& line, const fs::path& wav, std::string& error) {
    std::vector<std::string> args = {"espeak-ng",
                                     "-v",
                                     kVoice,
                                     "-p",
                                     std::to_string(line.pitch),
                                     "-s",
                                     std::to_string(line.speed),
                                     "-z",  // no pause after the sentence
                                     "-w",
                                     wav.string(),
                                     line.text};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = spawned == ENOENT ? "espeak-ng was not found: install the Debian package 'espeak-ng' "
                                    "(scripts/deps.sh installs it)"
                                  : std::string("could not start espeak-ng: ") + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = std::string("waiting for espeak-ng failed: ") + std::strerror(errno);
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "espeak-ng failed on '" + line.text + "' (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

// Cuts the silence around the words, keeping a breath of lead-in. The synthesiser stops its last
// sound dead, so that gets a short fade instead, as a voice trailing off would.
Samples Trim(const Samples& in, int rate) {
    const size_t window = std::max<size_t>(1, static_cast<size_t>(rate) / 100);
    std::vector<float> level;
    float loudest = 0;
    for (size_t at = 0; at < in.size(); at += window) {
        double sum = 0;
        const size_t end = std::min(in.size(), at + window);
        for (size_t i = at; i < end; ++i) sum += static_cast<double>(in[i]) * in[i];
        level.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(end - at))));
        loudest = std::max(loudest, level.back());
    }
    if (loudest <= 0)
        return {};
    const auto quiet = static_cast<float>(loudest * DbToGain(-40));
    size_t first = 0, last = level.size();
    while (first < level.size() && level[first] < quiet) ++first;
    while (last > first && level[last - 1] < quiet) --last;
    const size_t from = first > 0 ? (first - 1) * window : 0;
    const size_t to = std::min(in.size(), last * window);
    Samples out(in.begin() + static_cast<long>(from), in.begin() + static_cast<long>(to));
    // The synthesiser stops a final vowel dead (its echo rings on after): find that cliff and let
    // the vowel trail away into it, as a voice would. A quiet ending is a consonant, left alone.
    for (size_t w = last; w-- > first + 1;) {
        if (level[w - 1] > loudest * DbToGain(-20) && level[w] < level[w - 1] * DbToGain(-12)) {
            const size_t cliff = w * window - from;
            const size_t fade = std::min(cliff, static_cast<size_t>(rate) * 6 / 100);
            for (size_t i = 0; i < fade; ++i) {
                const double u = static_cast<double>(i) / static_cast<double>(fade);
                out[cliff - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * u));
            }
            break;
        }
        if (level[w] > loudest * DbToGain(-20))
            break;  // the loud part ends smoothly
    }
    return out;
}

// Band-limited resampling through a Blackman-windowed sinc, read from a table. Reading the input
// `speed` times faster than real time also raises the pitch by that much.
Samples Resample(const Samples& in, int inRate, double speed) {
    constexpr int kHalf = 16;
    constexpr int kTable = 256;  // entries per input sample
    const double stride = speed * inRate / kSampleRate;
    const double cutoff = 0.95 * std::min(1.0, 1.0 / stride);
    std::vector<float> kernel(kHalf * kTable + 2);
    for (size_t i = 0; i < kernel.size(); ++i) {
        const double d = static_cast<double>(i) / kTable;
        if (d >= kHalf) {
            kernel[i] = 0;
            continue;
        }
        const double x = kPi * cutoff * d;
        const double sinc = d == 0 ? 1.0 : std::sin(x) / x;
        const double w = 0.42 + 0.5 * std::cos(kPi * d / kHalf) + 0.08 * std::cos(2 * kPi * d / kHalf);
        kernel[i] = static_cast<float>(cutoff * sinc * w);
    }
    auto tap = [&](double d) {
        const double at = std::fabs(d) * kTable;
        const auto i = static_cast<size_t>(at);
        if (i + 1 >= kernel.size())
            return 0.0f;
        const auto frac = static_cast<float>(at - static_cast<double>(i));
        return kernel[i] + (kernel[i + 1] - kernel[i]) * frac;
    };
    if (in.empty())
        return {};
    const auto count = static_cast<size_t>(static_cast<double>(in.size() - 1) / stride) + 1;
    Samples out(count);
    const auto size = static_cast<long>(in.size());
    for (size_t j = 0; j < count; ++j) {
        const double x = static_cast<double>(j) * stride;
        const auto center = static_cast<long>(std::floor(x));
        float sum = 0;
        for (long k = center - kHalf + 1; k <= center + kHalf; ++k) {
            if (k >= 0 && k < size)
                sum += in[static_cast<size_t>(k)] * tap(x - static_cast<double>(k));
        }
        out[j] = sum;
    }
    return out;
}

}  // namespace

const std::vector<VoiceLine>& DollLines() {
    static const std::vector<VoiceLine> lines = {
        {"Voice1", "Wow!", 78, 140},           {"Voice2", "So cute!", 74, 155},
        {"Voice3", "I love it!", 72, 160},     {"Voice4", "Perfect!", 70, 155},
        {"Voice5", "Let's go!", 76, 165},      {"Voice6", "Amazing!", 72, 150},
        {"Voice7", "How do I look?", 70, 160}, {"Voice8", "Gorgeous!", 72, 150},
        {"Voice9", "Yay!", 80, 140},           {"Voice10", "Fabulous!", 74, 150},
        {"Voice11", "Stunning!", 72, 155},
    };
    return lines;
}

std::optional<Samples> SpeakLine(const VoiceLine& line, const fs::path& scratch, std::string& error) {
    std::error_code ec;
    fs::create_directories(scratch.parent_path(), ec);
    if (!RunEspeak(line, scratch, error))
        return std::nullopt;
    std::optional<WavData> wav = ReadWav(scratch, error);
    fs::remove(scratch, ec);
    if (!wav)
        return std::nullopt;
    if (wav->samples.empty()) {
        error = "espeak-ng wrote no audio for '" + line.text + "'";
        return std::nullopt;
    }

    // No offset and no rumble below the voice.
    Samples& raw = wav->samples;
    double mean = 0;
    for (float v : raw) mean += v;
    mean /= static_cast<double>(raw.size());
    Svf rumble;
    rumble.Set(80.0 * kSampleRate / wav->sampleRate, 0.7);
    for (float& v : raw) v = rumble.High(v - static_cast<float>(mean));

    Samples voice = Resample(Trim(raw, wav->sampleRate), wav->sampleRate, kLift);
    if (voice.empty()) {
        error = "espeak-ng wrote only silence for '" + line.text + "'";
        return std::nullopt;
    }
    // A little air on top, so she sounds bright rather than boxy, and a small room to speak in.
    Svf air;
    air.Set(3200, 0.7);
    for (float& v : voice) v += 0.35f * air.High(v);
    voice.resize(voice.size() + Frames(0.18), 0.0f);
    Reverb room(0.3, 0.5);
    Samples left(voice.size()), right(voice.size());
    room.Process(voice.data(), left.data(), right.data(), voice.size());
    for (size_t i = 0; i < voice.size(); ++i) voice[i] += 0.12f * (left[i] + right[i]);
    FadeEdges(voice, 0.004, 0.08);
    return voice;
}

}  // namespace assetgen
