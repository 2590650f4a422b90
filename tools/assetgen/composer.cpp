/*
 * Builds pentatonic melodies. Mode maps scale degrees to MIDI keys, and each phrase is four bars
 * of rhythm cells whose notes come from a bounded random walk over degrees. MakePhrase walks the
 * bars, pins the first note, sets the cadence and adds a breath. VaryPhrase copies a phrase and
 * rewrites parts of it according to the variation number. All randomness comes from the caller's
 * Rng, so the same seed and call order give the same tune.
 */
#include "composer.h"

#include <algorithm>
#include <cstdlib>

namespace assetgen {

// The octave is floor division by five, so negative degrees wrap down: degree -1 gives octave -1
// and index 4, so key = tonic - 12 + steps[4].
int Mode::Key(int degree) const {
  const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
  const int index = degree - octave * 5;
  return tonic + 12 * octave + steps[std::size_t(index)];
}

// In Gong, degree 2 (4 semitones) has no fifth within five degrees, so the fourth at degree 4 (9
// semitones) is chosen. Degree + 3 is the fallback when neither exists.
int Mode::FifthAbove(int degree) const {
  for (int d = degree + 1; d <= degree + 5; ++d)
    if (Key(d) - Key(degree) == 7) return d;
  for (int d = degree + 1; d <= degree + 5; ++d)
    if (Key(d) - Key(degree) == 5) return d;
  return degree + 3;
}

Mode Gong(int tonic) { return {tonic, {0, 2, 4, 7, 9}}; }
Mode Shang(int tonic) { return {tonic, {0, 2, 5, 7, 10}}; }
Mode Jue(int tonic) { return {tonic, {0, 3, 5, 8, 10}}; }
Mode Zhi(int tonic) { return {tonic, {0, 2, 5, 7, 9}}; }
Mode Yu(int tonic) { return {tonic, {0, 3, 5, 7, 10}}; }

namespace {

using Cell = std::vector<int>;

// Every cell sums to kEighthsPerBar, eight eighths, so each bar is filled exactly.
const std::vector<Cell> kSlowCells = {{8}, {6, 2}, {4, 4}, {4, 2, 2}, {3, 1, 4}, {2, 2, 4}, {4, 3, 1}, {6, 1, 1}};
const std::vector<Cell> kFastCells = {{2, 2, 2, 2}, {1, 1, 2, 2, 2}, {2, 1, 1, 2, 2}, {3, 1, 2, 2},
                                      {1, 1, 1, 1, 2, 2}, {2, 2, 1, 1, 2}, {2, 2, 4}, {3, 1, 4}};
const std::vector<Cell> kCadenceCells = {{8}, {4, 4}, {2, 2, 4}, {6, 2}};

Cell PickCell(Rng& rng, double density) {
  const auto& cells = rng.Chance(density) ? kFastCells : kSlowCells;
  return cells[std::size_t(rng.Below(int(cells.size())))];
}

int Step(Rng& rng, int degree, const PhraseStyle& style) {
  static const int kSteps[] = {-1, -1, 1, 1, -2, 2, 0, 1, -1};
  // Single steps are three times as likely as a step of two or a repeated note.
  int step = kSteps[rng.Below(9)];
  if (rng.Chance(style.leapChance)) step = rng.Chance(0.5) ? 3 : -3;
  const int centre = (style.low + style.high) / 2;
  // Pull back toward the middle of the range so the line breathes instead of drifting off.
  if (degree > centre + 2 && step > 0 && rng.Chance(0.5)) step = -step;
  if (degree < centre - 2 && step < 0 && rng.Chance(0.5)) step = -step;
  // The clamp keeps the walk inside low..high even after a leap.
  return std::clamp(degree + step, style.low, style.high);
}

int Ending(int previous, bool closing) {
  // Nearest tonic for a close; otherwise the nearest second or fifth degree, an open question.
  int best = previous;
  int bestDistance = 1000;
  for (int d = previous - 5; d <= previous + 5; ++d) {
    // Degree modulo 5, kept non-negative for negative degrees. The eleven-degree window always
    // holds a match. On a tie the lower degree wins, since only a strictly nearer one replaces it:
    // previous 7 gives 5 when closing and 6 when open.
    const int pc = ((d % 5) + 5) % 5;
    const bool fits = closing ? pc == 0 : (pc == 1 || pc == 3);
    if (fits && std::abs(d - previous) < bestDistance) {
      best = d;
      bestDistance = std::abs(d - previous);
    }
  }
  return best;
}

// degree is carried by reference so the next bar continues the walk; the first note already takes
// a step from it.
Bar WalkBar(Rng& rng, const PhraseStyle& style, const Cell& cell, int& degree) {
  Bar bar;
  int at = 0;
  for (int length : cell) {
    degree = Step(rng, degree, style);
    bar.push_back({at, length, degree});
    at += length;
  }
  return bar;
}

void FixEnding(Phrase& p, bool closing) {
  Bar& last = p.bars.back();
  // The ending is measured from the note before the last, so the cadence resolves from where the
  // line came; a one-note bar uses its own degree.
  const int before = last.size() > 1 ? last[last.size() - 2].degree : last.back().degree;
  last.back().degree = Ending(before, closing);
}

void Breathe(Phrase& p) {
  // A short rest at the end of the second bar, where a singer or flautist would take breath.
  MelodyNote& n = p.bars[1].back();
  // Only notes of two eighths or more are shortened, by one eighth. bars[1] must exist, which a
  // four-bar phrase guarantees.
  if (n.length >= 2) n.length -= 1;
}

int LastDegree(const Bar& bar) { return bar.back().degree; }

void Ornament(Phrase& p, Rng& rng, double chance) {
  for (Bar& bar : p.bars) {
    Bar out;
    for (const MelodyNote& n : bar) {
      // Splitting a note into a one-eighth neighbour plus the remainder keeps the bar's length.
      // The last bar is left alone so the cadence stays.
      if (n.length >= 3 && rng.Chance(chance) && &bar != &p.bars.back()) {
        const int neighbour = n.degree + (rng.Chance(0.5) ? 1 : -1);
        out.push_back({n.start, 1, neighbour});
        out.push_back({n.start + 1, n.length - 1, n.degree});
      } else {
        out.push_back(n);
      }
    }
    bar = out;
  }
}

}  // namespace

Phrase MakePhrase(Rng& rng, const PhraseStyle& style, int startDegree, bool closing) {
  Phrase p;
  int degree = startDegree;
  for (int b = 0; b < 4; ++b) {
    const Cell cell = b == 3 ? kCadenceCells[std::size_t(rng.Below(int(kCadenceCells.size())))]
                             : PickCell(rng, style.density);
    p.bars.push_back(WalkBar(rng, style, cell, degree));
  }
  // The walk has already stepped away, so the opening note is pinned back to the requested start.
  p.bars[0].front().degree = std::clamp(startDegree, style.low, style.high);
  FixEnding(p, closing);
  Breathe(p);
  return p;
}

Phrase VaryPhrase(const Phrase& base, Rng& rng, const PhraseStyle& style, int variation, bool closing) {
  Phrase p = base;
  // A negative variation gives a negative remainder and falls through to the restatement.
  switch (variation % 3) {
    case 1: {  // an answer: the same opening, a new continuation
      int degree = LastDegree(p.bars[1]);
      for (int b = 2; b < 4; ++b) {
        const Cell cell = b == 3 ? kCadenceCells[std::size_t(rng.Below(int(kCadenceCells.size())))]
                                 : PickCell(rng, style.density);
        p.bars[std::size_t(b)] = WalkBar(rng, style, cell, degree);
      }
      break;
    }
    case 2: {  // a sequence: the opening a step higher (or lower near the top), then ornaments
      const int shift = LastDegree(p.bars[0]) + 1 <= style.high ? 1 : -1;
      for (int b = 0; b < 2; ++b)
        for (MelodyNote& n : p.bars[std::size_t(b)])
          n.degree = std::clamp(n.degree + shift, style.low, style.high);
      Ornament(p, rng, 0.35);
      break;
    }
    default: {  // a restatement with a new third bar and ornaments
      int degree = LastDegree(p.bars[1]);
      // The new third bar is a little busier: density is raised by 0.2 and capped at 1.
      p.bars[2] = WalkBar(rng, style, PickCell(rng, std::min(1.0, style.density + 0.2)), degree);
      Ornament(p, rng, 0.25);
      break;
    }
  }
  // Every variant changes notes, so the ending is fixed again. Breathe is not rerun, so bar 1
  // keeps the breath from the base.
  FixEnding(p, closing);
  return p;
}

}  // namespace assetgen
