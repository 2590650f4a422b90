// Small building blocks for the sound effects: every sound is a sum of a few of these,
// mixed into a buffer of samples at kSampleRate.
#pragma once

#include <vector>

#include "rng.h"

namespace assetgen {

using Samples = std::vector<double>;

Samples Silence(double seconds);
int SampleAt(double seconds);

// A sine whose frequency glides exponentially from f0 to f1, with an exponential decay
// (time constant tau seconds) after a short linear attack.
void AddTone(Samples& s, double start, double length, double f0, double f1, double amp,
             double attack, double tau);
// Several inharmonic partials (ratios of base) with decays that shorten up the series: bells,
// gongs, blades and coins.
void AddPartials(Samples& s, double start, double length, double base,
                 const std::vector<double>& ratios, double amp, double tau, double attack = 0.002);
// A reed or brass tone: a few harmonics, vibrato, swell and release.
void AddHorn(Samples& s, double start, double length, double freq, double amp, double vibrato,
             double attack, double release, double bend = 1.0);
// Noise through a two-pole band-pass whose centre glides from c0 to c1 (Hz); q sets the width.
void AddNoise(Samples& s, Rng& rng, double start, double length, double c0, double c1, double q,
              double amp, double attack, double tau);
// A drum: a falling sine body plus a short noise skin.
void AddDrum(Samples& s, Rng& rng, double start, double f0, double f1, double amp, double tau);

// Brings every effect to one loudness (RMS over its loud part, capped by the peak), then
// fades in over 2 ms and out over the last fadeSeconds so nothing clicks.
void Finish(Samples& s, double targetRms, double fadeSeconds);

}  // namespace assetgen
