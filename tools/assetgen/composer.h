// Melodies for the music: pentatonic phrases of whole bars, made from rhythm cells and a
// stepwise walk over the scale, and varied on each return so a long loop keeps moving.
#pragma once

#include <array>
#include <vector>

#include "rng.h"

namespace assetgen {

// A pentatonic mode: the tonic as a MIDI key and the five steps above it in semitones.
struct Mode {
  int tonic;
  std::array<int, 5> steps;
  int Key(int degree) const;
  // The degree a fifth (or, failing that, a fourth) above `degree`.
  int FifthAbove(int degree) const;
};
Mode Gong(int tonic);  // do re mi so la
Mode Shang(int tonic); // re mi so la do
Mode Jue(int tonic);   // mi so la do re
Mode Zhi(int tonic);   // so la do re mi
Mode Yu(int tonic);    // la do re mi so

constexpr int kEighthsPerBar = 8;

struct MelodyNote {
  int start;   // eighths from the start of the bar
  int length;  // eighths
  int degree;
};
using Bar = std::vector<MelodyNote>;

struct PhraseStyle {
  double density;  // 0 long notes .. 1 running eighths and sixteenths
  int low;         // lowest and highest degree of the walk
  int high;
  double leapChance;
};

struct Phrase {
  std::vector<Bar> bars;
};

// A new four-bar phrase starting near `startDegree`. A closing phrase ends on the tonic,
// an open one on the second or fifth degree.
Phrase MakePhrase(Rng& rng, const PhraseStyle& style, int startDegree, bool closing);

// The `variation`-th return of a phrase: an answer (new second half), a sequence (first half
// a step higher) or an ornamented restatement, always with the right ending.
Phrase VaryPhrase(const Phrase& base, Rng& rng, const PhraseStyle& style, int variation, bool closing);

}  // namespace assetgen
