#pragma once

#include <cstdint>

#include "Sound.h"

// The instruments. Each renders one note held for `gate` seconds into a mono clip that rings
// out and ends on silence; `velocity` is 0..1. Pitched notes take their pitch in Hz.
namespace assetgen {

// FM glockenspiel: sparkles, chimes and the music's twinkles.
Samples Bell(double hz, float velocity);
// FM electric piano with a short tine bark: chord stabs.
Samples Keys(double hz, double gate, float velocity);
// Soft, rounded FM lead with a late vibrato: the home tune.
Samples SoftLead(double hz, double gate, float velocity);
// Three detuned band-limited saws through an enveloped filter: the battle tune.
Samples SawLead(double hz, double gate, float velocity);
// Slow, warm, detuned saws behind a low-pass.
Samples Pad(double hz, double gate, float velocity, uint32_t seed);
// Short marimba-like pluck for arpeggios and spins.
Samples Marimba(double hz, float velocity);
// Bright brass for the fanfare: a small scoop into pitch and a filter that opens on the attack.
Samples Brass(double hz, double gate, float velocity);
// Breathy, gentle flute; bends by `bendSemitones` over the note (the "aww" droop).
Samples Flute(double hz, double gate, float velocity, double bendSemitones, uint32_t seed);
// Round sine-and-saw bass for the home theme.
Samples RoundBass(double hz, double gate, float velocity);
// Punchier filtered saw bass for the battle theme.
Samples DriveBass(double hz, double gate, float velocity);

Samples Kick(float velocity, bool punchy);
Samples Snare(float velocity, uint32_t seed);
Samples Clap(float velocity, uint32_t seed);
Samples Hat(float velocity, bool open, uint32_t seed);
Samples Shaker(float velocity, uint32_t seed);
Samples Crash(float velocity, uint32_t seed);
// A tom for fills: a sine that drops a little in pitch.
Samples Tom(double hz, float velocity);
// Noise through a band that sweeps up while it swells: the build into a new section.
Samples Riser(double seconds, float velocity, uint32_t seed);
// A wooden tick.
Samples WoodBlock(double hz, float velocity, uint32_t seed);

}  // namespace assetgen
