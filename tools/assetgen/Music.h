#pragma once

#include <string_view>
#include <vector>

#include "Sound.h"

namespace assetgen {

// One note of a written line, in sixteenth-note steps from the line's start.
struct MusicNote {
    int step = 0;
    int length = 0;
    int midi = 0;
};

// Reads a line written as "E5:2 G5:2 r:4 | ...": a pitch (or r for a rest) and its length in
// sixteenths (the previous length if left out); "|" marks a bar line, and every bar must fill
// exactly 16 steps. Throws std::invalid_argument on anything else, naming the token.
std::vector<MusicNote> ParseMusicLine(std::string_view text);

// A triad named like "C", "F#", "Bb", "Am": its three MIDI notes, the root in octave 4.
std::vector<int> ChordNotes(std::string_view name);

// The two themes, each a whole number of bars that loops without a seam.
Stereo RenderHomeTheme();    // bright, relaxed pastel pop at 104 bpm
Stereo RenderBattleTheme();  // driving, excited pop at 130 bpm

}  // namespace assetgen
