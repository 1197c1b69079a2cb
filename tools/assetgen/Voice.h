#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Sound.h"

namespace assetgen {

// One thing the doll says, and how she says it (espeak-ng's pitch 0..99 and words per minute).
struct VoiceLine {
    std::string id;
    std::string text;
    int pitch;
    int speed;
};

// The doll's lines, Voice1 to Voice11.
const std::vector<VoiceLine>& DollLines();

// Speaks the line with espeak-ng into `scratch`, reads it back and cleans it up: silence trimmed,
// lifted a semitone and resampled to 44.1 kHz, a little air added. Nothing on failure, with the
// reason in `error` (naming the package when espeak-ng is missing).
std::optional<Samples> SpeakLine(const VoiceLine& line, const std::filesystem::path& scratch,
                                 std::string& error);

}  // namespace assetgen
