// The music tracks repeat for as long as a screen shows: their ends must run into their starts with
// no quiet hole at the loop point.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GeneratedAssets.h"

namespace {

using assets_test::ResourceDir;

// Mono samples in [-1, 1] and the rate, from a 16-bit WAV.
struct Track {
    std::vector<float> samples;
    int rate = 0;
};

Track ReadTrack(const std::string& id) {
    Track track;
    const std::string file = (ResourceDir() / "Sounds" / (id + ".wav")).string();
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes))
        return track;
    if (spec.format == AUDIO_S16LSB && spec.channels > 0) {
        const auto* pcm = reinterpret_cast<const int16_t*>(data);
        const size_t frames = bytes / 2 / spec.channels;
        track.samples.resize(frames);
        for (size_t f = 0; f < frames; ++f) {
            float sum = 0;
            for (int c = 0; c < spec.channels; ++c) sum += pcm[f * spec.channels + c];
            track.samples[f] = sum / spec.channels / 32768.0f;
        }
        track.rate = spec.freq;
    }
    SDL_FreeWAV(data);
    return track;
}

double DbOfWindow(const Track& t, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(t.samples[i]) * t.samples[i];
    return 10 * std::log10(std::max(sum / count, 1e-12));
}

TEST(MusicLoop, TheLastHalfSecondIsAsLoudAsTheBody) {
    for (const std::string id : {"BGM", "BattleBGM"}) {
        SCOPED_TRACE(id);
        const Track t = ReadTrack(id);
        ASSERT_GT(t.rate, 0) << "no readable 16-bit " << id << ".wav";
        const size_t window = t.rate / 2;
        ASSERT_GT(t.samples.size(), 8 * window);
        std::vector<double> levels;
        for (size_t at = 0; at + window <= t.samples.size(); at += window)
            levels.push_back(DbOfWindow(t, at, window));
        std::vector<double> sorted = levels;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const double body = sorted[sorted.size() / 2];
        const double tail = DbOfWindow(t, t.samples.size() - window, window);
        const double head = levels.front();
        // A break of a beat would sit 15 dB or more under the body; a fill stays within a few.
        EXPECT_GT(tail, body - 8) << "tail " << tail << " dB against a body of " << body << " dB";
        EXPECT_GT(head, body - 8) << "head " << head << " dB against a body of " << body << " dB";
    }
}

}  // namespace
