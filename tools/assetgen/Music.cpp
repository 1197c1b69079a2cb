/*
 * Turns two tunes, written as note text plus one chord name per bar, into looping stereo audio.
 * ParseMusicLine gives the melody in sixteenth steps and a Timeline turns steps into seconds,
 * while ChordNotes feeds the pads, stabs, arpeggio and bass through octave fitting. Both render
 * functions add clips to a LoopMix sized from the Timeline, then call Render once after the last
 * Add. A NoteMemo local to the render call holds the clips that recur. Malformed notes or chords
 * throw while a theme is being rendered, as that is when the text is parsed.
 */
#include "Music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "Synth.h"
#include "SynthMix.h"
#include "SynthNoise.h"
#include "SynthVoices.h"

namespace assetgen {

namespace {

// Sixteenths in a 4/4 bar. The parser's bar check and the timeline use this, while the drum and
// bass patterns below spell out steps 0 to 15 directly.
constexpr int kStepsPerBar = 16;

// Semitones above C for a natural letter. Case matters, so 'b' is free to mean a flat.
int PitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

// "C#5" -> 73; -1 when it is not a pitch.
int ParsePitch(std::string_view name) {
    if (name.empty())
        return -1;
    int pc = PitchClass(name[0]);
    if (pc < 0)
        return -1;
    size_t at = 1;
    if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
        // A flat on C takes pc to -1, which still works out: Cb4 is 12 * 5 - 1 = 59, the same as
        // B3. The lowest result is 11, for Cb0, so -1 stays free as the error value.
        pc += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one octave digit must remain. The size test comes first, so name[at] is not read
    // when the name ends early, as in "C#".
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at])))
        return -1;
    // Octave 4 starts at MIDI 60, hence the + 1: A4 is 12 * 5 + 9 = 69.
    return 12 * (name[at] - '0' + 1) + pc;
}

// Moves a note by octaves into [low, low + 12).
int Fit(int midi, int low) {
    while (midi < low) midi += 12;
    while (midi >= low + 12) midi -= 12;
    // At most one of the loops has moved the note. With low 55, G4 (67) sits on the excluded top
    // edge and drops to 55, while C4 (60) stays.
    return midi;
}

// Converts musical positions to seconds at a fixed tempo. At 104 bpm a step is 60 / 104 / 4 =
// 0.144 s; 16 bars of it last 36.9 s, as do 20 bars at 130 bpm.
struct Timeline {
    double bpm;
    int bars;

    double Step() const { return 60.0 / bpm / 4; }
    double At(int bar, double step) const { return (bar * kStepsPerBar + step) * Step(); }
    // Rounds once over the whole loop rather than per step, so the error stays within half a frame
    // however many bars there are.
    size_t LoopFrames() const {
        return static_cast<size_t>(std::llround(bars * kStepsPerBar * Step() * kSampleRate));
    }
};

// Keeps chord order (root, third, fifth) after fitting, so the notes are not sorted by pitch: C
// with low 55 becomes 60, 64, 55. Callers index the result by bar, then by chord tone.
std::vector<std::vector<int>> Voiced(const std::vector<std::string_view>& chords, int low) {
    std::vector<std::vector<int>> out;
    for (std::string_view name : chords) {
        std::vector<int> notes = ChordNotes(name);
        for (int& n : notes) n = Fit(n, low);
        out.push_back(notes);
    }
    return out;
}

// The bass root in [low, low + 12): with low 40, C gives 48 and G gives 43.
int Root(std::string_view chord, int low) {
    return Fit(ChordNotes(chord).front(), low);
}

// A loop plays the same notes again and again: each distinct one is rendered once. Loudness
// changes go through the send gain, so the key is the voice, the note and its length.
class NoteMemo {
  public:
    // Runs make only on a miss, so whatever changes the sound must be in the key, and two calls
    // sharing a key must build the same clip. The returned reference stays valid as more clips are
    // added, because std::map does not move its elements.
    template <typename Make>
    const Samples& Get(char voice, int note, double seconds, Make make) {
        // Rounding to a tenth of a millisecond lets equal note lengths match despite
        // floating-point noise.
        const auto key = std::make_tuple(voice, note, std::llround(seconds * 10000));
        auto it = clips_.find(key);
        if (it == clips_.end())
            it = clips_.emplace(key, make()).first;
        return it->second;
    }

  private:
    // Voice letters are case-sensitive: 'b' is the bass and 'B' the bell, 'k' the kick and 'K' the
    // keys. Drums with variants put the variant number in the note slot and 0 for the length.
    std::map<std::tuple<char, int, long long>, Samples> clips_;
};

// The home tune, in C major over C G Am F / F G Em Am Dm G C G.
constexpr std::string_view kHomeMelody =
    "E5:2 G5:2 A5:2 G5:4 E5:2 C5:2 D5:2 | D5:6 B4:2 D5:2 G5:4 r:2 |"
    "C5:2 E5:2 A5:2 G5:4 E5:2 C5:2 E5:2 | F5:6 E5:2 D5:2 C5:4 r:2 |"
    "E5:2 G5:2 A5:2 G5:4 E5:2 C5:2 D5:2 | D5:6 B4:2 D5:2 G5:4 A5:2 |"
    "C6:4 B5:2 A5:2 G5:4 E5:2 G5:2 | A5:6 G5:2 F5:2 E5:2 D5:2 r:2 |"
    "A5:3 A5:1 C6:2 A5:2 G5:4 F5:2 E5:2 | D5:3 D5:1 G5:2 D5:2 B4:4 D5:4 |"
    "E5:3 E5:1 G5:2 B5:2 A5:2 G5:2 E5:4 | C6:6 B5:2 A5:4 E5:4 |"
    "F5:3 F5:1 A5:2 F5:2 D6:4 C6:2 A5:2 | B5:3 B5:1 D6:2 B5:2 G5:4 A5:2 B5:2 |"
    "C6:6 G5:2 E5:2 G5:2 C6:4 | B5:4 A5:2 G5:2 D5:4 r:4";

// Read by bar index, so it needs at least as many entries as the home Timeline has bars, which is
// 16.
const std::vector<std::string_view> kHomeChords = {"C", "G", "Am", "F",  "C",  "G", "Am", "F",
                                                   "F", "G", "Em", "Am", "Dm", "G", "C",  "G"};

// The battle tune, in A minor: a bouncy riff, a soaring chorus, then a build back into the riff.
constexpr std::string_view kBattleMelody =
    "A5:2 A5:1 A5:1 C6:2 A5:2 E5:2 A5:2 B5:2 C6:2 | C6:3 B5:1 A5:2 F5:2 A5:4 r:2 G5:2 |"
    "G5:2 G5:1 G5:1 C6:2 G5:2 E5:2 G5:2 A5:2 B5:2 | D6:3 C6:1 B5:2 G5:2 B5:4 r:4 |"
    "A5:2 A5:1 A5:1 C6:2 A5:2 E5:2 A5:2 B5:2 C6:2 | C6:3 B5:1 A5:2 F5:2 A5:4 C6:2 D6:2 |"
    "E6:3 D6:1 C6:2 G5:2 C6:2 D6:2 E6:4 | D6:2 C6:2 B5:2 G#5:2 E5:4 r:4 |"
    "A5:4 C6:4 F6:4 E6:2 D6:2 | D6:6 B5:2 G5:4 B5:2 D6:2 |"
    "E6:6 D6:2 C6:4 G5:2 C6:2 | B5:4 C6:2 B5:2 A5:8 |"
    "A5:4 C6:4 F6:4 E6:2 D6:2 | D6:6 E6:2 D6:4 B5:2 G5:2 |"
    "G#5:4 B5:4 E6:6 D6:2 | B5:8 G#5:4 E5:4 |"
    "F5:2 A5:2 D6:2 A5:2 F5:2 A5:2 D6:2 A5:2 | G#5:2 B5:2 E6:2 B5:2 G#5:2 B5:2 E6:2 B5:2 |"
    "A5:2 C6:2 F6:2 C6:2 A5:2 C6:2 F6:2 C6:2 | G5:2 B5:2 D6:2 G6:4 r:6";

// Twenty entries for the twenty bars of the battle Timeline. The E chords carry the G# that the
// melody uses in those same bars, so the two have to change together.
const std::vector<std::string_view> kBattleChords = {"Am", "F",  "C", "G", "Am", "F", "C",  "E", "F", "G",
                                                     "C",  "Am", "F", "G", "E",  "E", "Dm", "E", "F", "G"};

}  // namespace

// Walks the text once with a running step count, so a note's start is the sum of the lengths
// before it. "E5:2 G5 r:12" fills one bar and gives {0, 2, 76} and {2, 2, 79}. Empty text gives no
// notes.
std::vector<MusicNote> ParseMusicLine(std::string_view text) {
    std::vector<MusicNote> notes;
    int step = 0;
    int barStart = 0;
    // Used until the first explicit length; after that the last length carries over rests and bar
    // lines too.
    int length = 4;
    size_t at = 0;
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        size_t end = at;
        // Stopping at '|' as well as at spaces lets a bar line touch its neighbours, as it does
        // where the melody literals join.
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '|')
            ++end;
        if (end == at) {  // a bar line
            // The bar must be exactly full, so a note cannot cross a bar line, and two bar lines
            // in a row throw on the empty bar.
            if (step - barStart != kStepsPerBar)
                throw std::invalid_argument("bar ending at step " + std::to_string(step) + " has " +
                                            std::to_string(step - barStart) + " steps");
            barStart = step;
            ++at;
            continue;
        }
        const std::string_view token = text.substr(at, end - at);
        const size_t colon = token.find(':');
        const std::string_view name = token.substr(0, colon);
        if (colon != std::string_view::npos) {
            const std::string digits(token.substr(colon + 1));
            // std::stoi would accept a sign or ignore trailing letters, so the digits are checked
            // first.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
                throw std::invalid_argument("bad length in '" + std::string(token) + "'");
            length = std::stoi(digits);
            // A zero length would leave step unmoved and put two notes on the same start.
            if (length <= 0)
                throw std::invalid_argument("empty note '" + std::string(token) + "'");
        }
        // A rest adds no note but still moves step on below, which is what leaves the silence.
        if (name != "r") {
            const int midi = ParsePitch(name);
            if (midi < 0)
                throw std::invalid_argument("bad pitch in '" + std::string(token) + "'");
            notes.push_back({step, length, midi});
        }
        step += length;
        at = end;
    }
    // The closing bar line is optional: after one, step equals barStart and nothing is left to
    // check.
    if (step != barStart && step - barStart != kStepsPerBar)
        throw std::invalid_argument("last bar has " + std::to_string(step - barStart) + " steps");
    return notes;
}

std::vector<int> ChordNotes(std::string_view name) {
    int root = -1;
    size_t at = 0;
    if (!name.empty())
        root = PitchClass(name[at++]);
    if (root >= 0 && at < name.size() && (name[at] == '#' || name[at] == 'b'))
        root += name[at++] == '#' ? 1 : -1;
    // One 'm' may follow the optional accidental; anything left over, as in "C7", throws below.
    const bool minor = at < name.size() && name[at] == 'm';
    if (minor)
        ++at;
    if (root < 0 || at != name.size())
        throw std::invalid_argument("bad chord '" + std::string(name) + "'");
    const int base = 60 + root;
    // The third is 3 semitones up for minor and 4 for major, the fifth 7. Am gives 69, 72, 76.
    return {base, base + (minor ? 3 : 4), base + 7};
}

// Sixteen bars in two halves of eight; from bar 8 the bell, the shaker and extra kicks join in.
Stereo RenderHomeTheme() {
    const Timeline time{104, 16};
    const double step = time.Step();
    LoopMix mix(time.LoopFrames());
    NoteMemo memo;
    // Melody, stabs and hats draw from this one source in turn, so adding or removing a draw
    // changes the values the later ones get.
    Noise human(104);

    // The tune, with a glockenspiel an octave up once the second half lifts.
    for (const MusicNote& n : ParseMusicLine(kHomeMelody)) {
        const double at = n.step * step;
        // Ends 30 ms early to separate the notes: two steps give 0.288 - 0.03 = 0.258 s. The floor
        // stops the gate from shrinking to nothing if the tempo is raised.
        const double gate = std::max(0.08, n.length * step - 0.03);
        const float accent = (n.step % 4 == 0 ? 1.1f : 1.0f) + 0.04f * human.Next();
        const Samples& lead =
            memo.Get('L', n.midi, gate, [&] { return SoftLead(NoteHz(n.midi), gate, 0.85f); });
        mix.Add(lead, at, {accent, 0.0f, 0.22f, 0.2f});
        // Bar 8 starts at step 128. Bell takes no length, so the key holds 0 and long and short
        // notes share a clip.
        if (n.step >= 8 * kStepsPerBar) {
            const Samples& bell =
                memo.Get('B', n.midi + 12, 0, [&] { return Bell(NoteHz(n.midi + 12), 0.55f); });
            mix.Add(bell, at, {0.3f * accent, 0.35f, 0.3f, 0.15f});
        }
    }

    const auto pad = Voiced(kHomeChords, 55);
    const auto keys = Voiced(kHomeChords, 62);
    // Stops 50 ms short of the bar line, before the next chord enters: 2.308 - 0.05 = 2.258 s.
    const double padGate = 16 * step - 0.05;
    for (int bar = 0; bar < time.bars; ++bar) {
        const bool lift = bar >= 8;
        const double barStart = time.At(bar, 0);
        for (size_t k = 0; k < pad[bar].size(); ++k) {
            const int note = pad[bar][k];
            // Places root, third and fifth at -0.5, 0 and 0.5.
            const float pan = -0.5f + 0.5f * static_cast<float>(k);
            const Samples& clip = memo.Get('P', note, padGate, [&] {
                return Pad(NoteHz(note), padGate, 0.7f, static_cast<uint32_t>(note));
            });
            mix.Add(clip, barStart, {0.55f, pan, 0.45f, 0.0f, true});
        }
        // Soft off-beat stabs give the bounce.
        for (int s : {2, 6, 10, 14}) {
            // Drawn once per stab, so the three notes of the chord change level together.
            const float gain = 0.3f + 0.03f * human.Next();
            for (int note : keys[bar])
                mix.Add(memo.Get('K', note, 0.1, [&] { return Keys(NoteHz(note), 0.1, 0.5f); }),
                        time.At(bar, s), {gain, 0.25f, 0.2f, 0.0f, true});
        }
        // Bass: root, a push on the and-of-two, the fifth, up the octave and back.
        const int root = Root(kHomeChords[bar], 40);
        // The lengths fill the bar except for step 5. Over C the notes are 48, 48, 55, 60, 48.
        const struct {
            int step, length, note;
        } bass[] = {{0, 5, root}, {6, 2, root}, {8, 4, root + 7}, {12, 2, root + 12}, {14, 2, root}};
        for (const auto& b : bass) {
            const double gate = b.length * step - 0.02;
            const Samples& clip =
                memo.Get('b', b.note, gate, [&] { return RoundBass(NoteHz(b.note), gate, 0.85f); });
            mix.Add(clip, time.At(bar, b.step), {0.75f});
        }

        // Light drums.
        const bool lastOfHalf = bar == 7 || bar == 15;
        const Samples& kick = memo.Get('k', 0, 0, [] { return Kick(0.8f, false); });
        for (int s : {0, 8}) {
            mix.Add(kick, time.At(bar, s), {0.6f});
            // Uses the same time as the kick above, so the two must move together.
            mix.Duck(time.At(bar, s), 0.22f);
        }
        // Adds a kick in bars 9, 11 and 13, without a Duck; bar 15 is left to the tom fill.
        if (lift && bar % 2 == 1 && !lastOfHalf)
            mix.Add(kick, time.At(bar, 10), {0.45f});
        for (int s : {4, 12}) {
            // Both hits fall on multiples of 4, so the bar alone decides: even bars use variant 0,
            // odd bars variant 2.
            const int variant = (bar * 2 + s) % 4;
            mix.Add(memo.Get('s', variant, 0, [&] { return Snare(0.5f, 11 + variant); }), time.At(bar, s),
                    {0.45f, -0.05f, 0.25f});
            mix.Add(memo.Get('c', variant, 0, [&] { return Clap(0.5f, 21 + variant); }), time.At(bar, s),
                    {0.4f, 0.05f, 0.3f});
        }
        for (int s = 0; s < 16; s += 2) {
            const bool open = s == 14 && bar % 2 == 1 && !lastOfHalf;
            // The + 4 keeps open and closed hats under different keys. As s is even, closed hats
            // alternate variants 0 and 2 in even bars, 1 and 3 in odd ones.
            const int variant = (bar + s) % 4 + (open ? 4 : 0);
            const float gain = (s % 4 == 2 ? 0.7f : 0.45f) * (1 + 0.1f * human.Next());
            mix.Add(memo.Get('h', variant, 0, [&] { return Hat(1.0f, open, 31 + variant); }), time.At(bar, s),
                    {0.55f * gain, 0.3f, 0.1f});
        }
        if (lift) {
            for (int s = 0; s < 16; ++s) {
                const int variant = s % 4;
                mix.Add(memo.Get('x', variant, 0, [&] { return Shaker(1.0f, 41 + variant); }),
                        time.At(bar, s), {s % 2 ? 0.22f : 0.13f, -0.4f, 0.1f});
            }
        }
        if (bar == 7) {
            // Shares its key with variant 0 of the backbeat snare, so the Snare arguments must
            // stay equal in both places: whichever runs first supplies the clip.
            const Samples& snare = memo.Get('s', 0, 0, [] { return Snare(0.5f, 11); });
            mix.Add(snare, time.At(bar, 14), {0.3f, 0.0f, 0.2f});
            mix.Add(snare, time.At(bar, 15), {0.38f, 0.0f, 0.2f});
        }
        if (bar == 15) {
            // Four falling toms on steps 12 to 15, with pan going from 0.4 to -0.35 in steps of
            // 0.25.
            const double toms[] = {220, 185, 155, 130};
            for (int k = 0; k < 4; ++k)
                mix.Add(Tom(toms[k], 0.6f), time.At(bar, 12 + k), {0.6f, 0.4f - 0.25f * k, 0.2f});
        }
        if (bar == 0 || bar == 8)
            mix.Add(memo.Get('C', 0, 0, [] { return Crash(0.5f, 51); }), barStart, {0.5f, -0.3f, 0.2f});
    }

    MixEffects fx;
    fx.reverbSize = 0.55;
    fx.reverbDamping = 0.45;
    fx.reverbReturn = 0.35;
    // Tied to step so that it follows the tempo: 3 * 0.144 = 0.433 s.
    fx.delaySeconds = 3 * step;  // a dotted eighth
    fx.delayFeedback = 0.3;
    fx.delayReturn = 0.3;
    fx.toneHz = 13000;
    return mix.Render(fx);
}

// Bars 0 to 7 are the riff, 8 to 15 the chorus and 16 to 19 the build, whose first two bars run at
// half time and last two carry the snare roll. The section tests below repeat these bar numbers,
// so moving a boundary means changing them all.
Stereo RenderBattleTheme() {
    const Timeline time{130, 20};
    const double step = time.Step();
    LoopMix mix(time.LoopFrames());
    NoteMemo memo;
    Noise human(130);

    for (const MusicNote& n : ParseMusicLine(kBattleMelody)) {
        const int bar = n.step / kStepsPerBar;
        const bool chorus = bar >= 8 && bar < 16;
        const double at = n.step * step;
        // The gap is proportional here: a note sounds for 85% of its length, so one step gives
        // 0.115 * 0.85 = 0.098 s.
        const double gate = std::max(0.06, n.length * step * 0.85);
        const float accent = (n.step % 4 == 0 ? 1.1f : 1.0f) + 0.04f * human.Next();
        const Samples& lead =
            memo.Get('L', n.midi, gate, [&] { return SawLead(NoteHz(n.midi), gate, 0.85f); });
        mix.Add(lead, at, {accent, 0.0f, 0.2f, 0.18f});
        // The chorus gets an octave below for weight; the build gets a glockenspiel.
        if (chorus) {
            const int low = n.midi - 12;
            // Shares voice 'L' with the tune because SawLead gets the same arguments for a given
            // pitch and length, so one clip can serve both.
            const Samples& clip = memo.Get('L', low, gate, [&] { return SawLead(NoteHz(low), gate, 0.85f); });
            mix.Add(clip, at, {0.4f * accent, -0.2f, 0.15f, 0.0f});
        }
        if (bar >= 16)
            mix.Add(memo.Get('B', n.midi, 0, [&] { return Bell(NoteHz(n.midi), 0.5f); }), at,
                    {0.35f, 0.4f, 0.3f, 0.2f});
    }

    const auto pad = Voiced(kBattleChords, 57);
    const auto arp = Voiced(kBattleChords, 60);
    for (int bar = 0; bar < time.bars; ++bar) {
        const bool riff = bar < 8;
        const bool chorus = bar >= 8 && bar < 16;
        const bool build = bar >= 16;
        // Every bar runs its full length: the loop point falls on the next downbeat, with no hole.
        const int steps = 16;
        const double barStart = time.At(bar, 0);
        const double padGate = steps * step - 0.05;
        for (size_t k = 0; k < pad[bar].size(); ++k) {
            const int note = pad[bar][k];
            const float pan = -0.6f + 0.6f * static_cast<float>(k);
            const Samples& clip = memo.Get('P', note, padGate, [&] {
                return Pad(NoteHz(note), padGate, 0.75f, static_cast<uint32_t>(note));
            });
            mix.Add(clip, barStart, {0.5f, pan, 0.35f, 0.0f, true});
        }
        if (riff || build) {
            // Sixteenth arpeggio, up and back down the chord, bouncing across the stereo field.
            const int order[] = {0, 1, 2, 1};
            for (int s = 0; s < steps; ++s) {
                // order picks chord tones, not heights, and beats two and four go up an octave. Am
                // fitted from 60 is 69, 60, 64, so it plays 69, 60, 64, 60, then 81, 72, 76, 72.
                const int note = arp[bar][order[s % 4]] + (s % 8 >= 4 ? 12 : 0);
                const float gain = 0.3f * (1 + 0.1f * human.Next());
                mix.Add(memo.Get('M', note, 0, [&] { return Marimba(NoteHz(note), 0.6f); }), time.At(bar, s),
                        {gain, s % 2 ? 0.45f : -0.45f, 0.15f, 0.0f, true});
            }
        }
        if (chorus) {
            for (int s : {2, 6, 10, 14})
                for (int note : arp[bar])
                    mix.Add(memo.Get('K', note, 0.09, [&] { return Keys(NoteHz(note), 0.09, 0.6f); }),
                            time.At(bar, s), {0.3f, 0.3f, 0.2f, 0.0f, true});
        }

        // Octave-jumping eighths drive the riff and chorus; the build holds, then runs straight.
        const int root = Root(kBattleChords[bar], 40);
        // Takes its start in steps within the current bar but its gate in seconds.
        auto bass = [&](int note, int at, double gate) {
            const Samples& clip =
                memo.Get('b', note, gate, [&] { return DriveBass(NoteHz(note), gate, 0.85f); });
            mix.Add(clip, time.At(bar, at), {0.5f});
        };
        if (!build) {
            // Roots fall on the beats with the octave between them. Sounding 1.6 of the 2 steps
            // keeps the notes detached.
            for (int s = 0; s < 16; s += 2) bass(root + (s % 4 ? 12 : 0), s, 1.6 * step);
        } else if (bar < 18) {
            // Two held notes per bar, each ending one step before the next begins.
            for (int s : {0, 8}) bass(root, s, 7 * step);
        } else {
            for (int s = 0; s < steps; s += 2) bass(root, s, 1.6 * step);
        }

        // Drums: four on the floor with claps; the build halves, then rolls into the drop.
        const bool halfTime = build && bar < 18;
        const Samples& kick = memo.Get('k', 1, 0, [] { return Kick(0.9f, true); });
        for (int s = 0; s < steps; s += 4) {
            // At half time the kicks on steps 4 and 12 drop out along with their Duck calls.
            if (halfTime && s % 8)
                continue;
            mix.Add(kick, time.At(bar, s), {0.5f});
            mix.Duck(time.At(bar, s), 0.45f);
        }
        if (!build || halfTime) {
            for (int s : {4, 12}) {
                // Half time keeps just the backbeat on step 12.
                if (halfTime && s == 4)
                    continue;
                const int variant = (bar * 2 + s) % 4;
                mix.Add(memo.Get('c', variant, 0, [&] { return Clap(0.7f, 121 + variant); }), time.At(bar, s),
                        {0.45f, 0.05f, 0.3f});
                mix.Add(memo.Get('s', variant, 0, [&] { return Snare(0.55f, 111 + variant); }),
                        time.At(bar, s), {0.35f, -0.05f, 0.2f});
            }
        } else {
            // The roll doubles up as it climbs.
            const int every = bar == 18 ? 2 : 1;
            for (int s = 0; s < steps; s += every) {
                // Counts steps from bar 18. It reaches 1 at step 12 of bar 19, where the toms
                // enter, and ends at 31 / 28 = 1.11, so the send gain climbs from 0.25 to about
                // 0.64.
                const float rise = static_cast<float>((bar - 18) * 16 + s) / 28.0f;
                const int variant = s % 4;
                mix.Add(memo.Get('s', variant, 0, [&] { return Snare(0.55f, 111 + variant); }),
                        time.At(bar, s), {0.25f + 0.35f * rise, 0.0f, 0.2f});
            }
        }
        for (int s = 0; s < steps; ++s) {
            const bool offBeat = s % 4 == 2;
            if (halfTime && s % 2)
                continue;
            const bool open = chorus && offBeat;
            const int variant = (bar + s) % 4 + (open ? 4 : 0);
            // Open hats have a fixed level and take no draw from human; the variation applies to
            // the closed ones.
            const float gain =
                open ? 0.55f : (s % 2 ? 0.3f : (offBeat ? 0.6f : 0.45f)) * (1 + 0.1f * human.Next());
            mix.Add(memo.Get('h', variant, 0, [&] { return Hat(1.0f, open, 131 + variant); }),
                    time.At(bar, s), {0.6f * gain, 0.3f, open ? 0.1f : 0.05f});
        }
        // Tom fills lead into each section, and the last one back into the riff at the loop.
        if (bar == 7 || bar == 15 || bar == 19) {
            const double toms[] = {240, 200, 165, 135};
            for (int k = 0; k < 4; ++k)
                mix.Add(Tom(toms[k], 0.7f), time.At(bar, 12 + k), {0.6f, 0.4f - 0.25f * k, 0.2f});
        }
        if (bar == 0 || bar == 8 || bar == 16)
            mix.Add(memo.Get('C', 0, 0, [] { return Crash(0.7f, 141); }), barStart, {0.55f, -0.3f, 0.25f});
        // The riser is given 28 steps, about 3.23 s, which run out at step 12 of bar 19, just as
        // the tom fill begins.
        if (bar == 18)
            mix.Add(Riser(28 * step, 0.6f, 151), barStart, {0.4f, 0.0f, 0.3f});
    }

    MixEffects fx;
    fx.reverbSize = 0.45;
    fx.reverbDamping = 0.5;
    fx.reverbReturn = 0.3;
    fx.delaySeconds = 3 * step;
    fx.delayFeedback = 0.28;
    fx.delayReturn = 0.25;
    fx.toneHz = 14000;
    return mix.Render(fx);
}

}  // namespace assetgen
