// The 37 sound effects se0..se36. The game cuts an effect when the next one starts, so clicks
// stay under a fifth of a second and stingers under two seconds.
#include <cmath>
#include <cstdio>
#include <functional>

#include "assets.h"
#include "synth.h"
#include "wav.h"

namespace assetgen {
namespace {

// Loudness targets: interface clicks sit below the stingers so rapid clicking does not tire.
constexpr double kClickRms = 0.16;
constexpr double kStingerRms = 0.22;

// Partial ratios for AddPartials, as multiples of its base frequency. The first entry of each list
// is the loudest and rings longest. kBell starts below 1, so Bell's lowest partial is 392 x 0.56,
// about 220 Hz, which sits under its base.
const std::vector<double> kBell = {0.56, 0.92, 1.19, 1.71, 2.0, 2.74, 3.0, 3.76, 4.07};
const std::vector<double> kGong = {1.0, 1.43, 1.91, 2.37, 2.84, 3.52, 4.13, 5.2};
const std::vector<double> kBlade = {1.0, 2.76, 5.40, 8.93, 13.34};
const std::vector<double> kCoin = {1.0, 2.32, 4.25, 6.63};
const std::vector<double> kChime = {1.0, 2.0, 3.01, 4.17};

// A short tone that falls by a tenth, under a noise burst centred well above it. For pitch 1900
// the noise glides from 5700 Hz to 3800 Hz over its 30 ms.
Samples Click(Rng& rng, double pitch, double length) {
  Samples s = Silence(length);
  AddNoise(s, rng, 0, 0.03, pitch * 3, pitch * 2, 2.0, 0.8, 0.0005, 0.006);
  AddTone(s, 0, length, pitch, pitch * 0.9, 0.6, 0.001, 0.018);
  Finish(s, kClickRms, 0.02);
  return s;
}

// The length is fixed at 45 ms whatever the pitch, and the tone sits an octave under the noise
// centre. Finish caps the 1.3 target with its 0.89 peak limit, so a spiky tick may end up quieter
// than asked.
Samples Tick(Rng& rng, double pitch) {
  Samples s = Silence(0.045);
  AddNoise(s, rng, 0, 0.02, pitch, pitch, 3.0, 1.0, 0.0003, 0.004);
  AddTone(s, 0, 0.045, pitch * 0.5, pitch * 0.5, 0.3, 0.0005, 0.006);
  Finish(s, kClickRms * 1.3, 0.01);
  return s;
}

Samples Falling(Rng& rng) {
  Samples s = Silence(0.12);
  AddTone(s, 0, 0.1, 1500, 520, 0.8, 0.001, 0.04);
  AddNoise(s, rng, 0, 0.02, 2500, 2500, 2, 0.4, 0.0005, 0.005);
  Finish(s, kClickRms, 0.03);
  return s;
}

// Two strikes 55 ms apart, with the second lower in both its tone and its noise.
Samples Clack(Rng& rng) {
  Samples s = Silence(0.16);
  AddTone(s, 0, 0.06, 950, 820, 0.8, 0.0005, 0.012);
  AddNoise(s, rng, 0, 0.02, 1800, 1800, 3, 0.6, 0.0005, 0.004);
  AddTone(s, 0.055, 0.08, 700, 640, 0.7, 0.0005, 0.015);
  AddNoise(s, rng, 0.055, 0.02, 1400, 1400, 3, 0.5, 0.0005, 0.004);
  Finish(s, kClickRms, 0.03);
  return s;
}

// A low body gliding from 340 to 260 Hz, a quieter higher partial and a 50 ms noise thump that
// falls from 900 to 500 Hz.
Samples Knock(Rng& rng) {
  Samples s = Silence(0.18);
  AddTone(s, 0, 0.15, 340, 260, 0.9, 0.001, 0.025);
  AddTone(s, 0, 0.1, 780, 700, 0.3, 0.0005, 0.01);
  AddNoise(s, rng, 0, 0.05, 900, 500, 1.5, 0.5, 0.0005, 0.008);
  Finish(s, kClickRms, 0.04);
  return s;
}

// The partials decay with a time constant of length / 3.5, and the fade covers the last 30%. For
// 0.8 s these come to about 0.23 s and 0.24 s.
Samples Chime(double f, double length) {
  Samples s = Silence(length);
  AddPartials(s, 0, length, f, kChime, 0.5, length / 3.5);
  Finish(s, kStingerRms * 0.8, length * 0.3);
  return s;
}

// Two chime strikes 0.14 s apart, with the second at about 1.5 times the frequency of the first.
Samples Attention() {
  Samples s = Silence(0.75);
  AddPartials(s, 0, 0.7, 1046.5, kChime, 0.4, 0.18);
  AddPartials(s, 0.14, 0.6, 1568.0, kChime, 0.4, 0.2);
  Finish(s, kStingerRms * 0.8, 0.25);
  return s;
}

Samples Buzz() {
  Samples s = Silence(0.32);
  // Odd harmonics 1, 3, 5, 7 and 9 at amplitude 0.5/h. Each is doubled by a copy 1.5h Hz higher,
  // so every pair beats. A tau of 0.5 against a 0.3 s tone lets the level fall only to about 55%.
  for (int h = 1; h <= 9; h += 2) {
    AddTone(s, 0, 0.3, 110.0 * h, 104.0 * h, 0.5 / h, 0.005, 0.5);
    AddTone(s, 0, 0.3, 111.5 * h, 105.5 * h, 0.4 / h, 0.005, 0.5);
  }
  Finish(s, kStingerRms, 0.06);
  return s;
}

// Pentatonic notes of C gong mode, as frequencies.
double Note(int semitonesFromC4) { return 261.63 * std::pow(2.0, semitonesFromC4 / 12.0); }

// Four rising notes enter 0.12 s apart, and the last is held 0.8 s from 0.40 s. Each note is
// doubled an octave lower at less amplitude, and the drum lands together with the held note.
Samples Fanfare(Rng& rng) {
  Samples s = Silence(1.3);
  const int notes[] = {0, 4, 7, 12};
  const double starts[] = {0.0, 0.12, 0.24, 0.40};
  for (int i = 0; i < 4; ++i) {
    const double len = i == 3 ? 0.8 : 0.16;
    AddHorn(s, starts[i], len, Note(notes[i]), 0.5, 0.004, 0.02, 0.08);
    AddHorn(s, starts[i], len, Note(notes[i] - 12), 0.3, 0.004, 0.02, 0.08);
  }
  AddDrum(s, rng, 0.40, 90, 55, 0.6, 0.12);
  Finish(s, kStingerRms, 0.25);
  return s;
}

// The partials decay with tau = length / 2.5, which is 0.76 s for se7. They sit over a 0.3 s noise
// wash that glides from four to two times the base.
Samples Gong(Rng& rng, double base, double length) {
  Samples s = Silence(length);
  AddPartials(s, 0, length, base, kGong, 0.5, length / 2.5, 0.004);
  AddNoise(s, rng, 0, 0.3, base * 4, base * 2, 1.5, 0.15, 0.002, 0.06);
  Finish(s, kStingerRms, length * 0.3);
  return s;
}

Samples Bell() {
  Samples s = Silence(1.9);
  AddPartials(s, 0, 1.9, 392.0, kBell, 0.5, 0.7);
  Finish(s, kStingerRms, 0.5);
  return s;
}

Samples Jingle() {
  Samples s = Silence(1.0);
  const int notes[] = {0, 2, 4, 7, 12};
  for (int i = 0; i < 5; ++i) {
    // The +12 raises all five notes an octave, and they enter 0.09 s apart. Each length is
    // shortened by its start, so every note ends at 1.0 s, and only the top note rings long (tau
    // 0.3).
    AddPartials(s, 0.09 * i, 1.0 - 0.09 * i, Note(notes[i] + 12), kChime, 0.35, i == 4 ? 0.3 : 0.12);
  }
  Finish(s, kStingerRms, 0.3);
  return s;
}

Samples Taiko(Rng& rng, double length) {
  Samples s = Silence(length);
  // AddDrum's body lasts six tau, 0.96 s here. In the 0.8 s buffer its tail is therefore cut by
  // the buffer's end and shaped by the fade over the last 0.32 s.
  AddDrum(s, rng, 0, 95, 52, 1.0, 0.16);
  Finish(s, kStingerRms, length * 0.4);
  return s;
}

Samples Swish(Rng& rng, double length, double from, double to) {
  Samples s = Silence(length);
  // The noise swells for 35% of the length and then decays with a tau of 25%, while its centre
  // glides from `from` to `to`. se15 rises from 800 to 4000 Hz; se22 falls from 3500 to 700 Hz.
  AddNoise(s, rng, 0, length, from, to, 1.2, 1.0, length * 0.35, length * 0.25);
  Finish(s, kClickRms * 1.1, length * 0.3);
  return s;
}

Samples Scroll(Rng& rng) {
  Samples s = Silence(0.55);
  AddNoise(s, rng, 0, 0.5, 1200, 2600, 0.9, 0.6, 0.05, 0.3);
  // Nine ticks every 50 ms starting at 10 ms, the last at 0.41 s, laid over the rising sweep.
  for (int i = 0; i < 9; ++i) AddNoise(s, rng, 0.05 * i + 0.01, 0.02, 3000, 3000, 4, 0.5, 0.0005, 0.004);
  Finish(s, kClickRms * 1.1, 0.15);
  return s;
}

Samples LowHorn(double length, double freq, double bend) {
  Samples s = Silence(length);
  AddHorn(s, 0, length, freq, 0.6, 0.006, length * 0.3, length * 0.35, bend);
  // A second voice a fifth above (1.5 times freq) at less than half the level, swelling more
  // slowly. bend moves both voices together.
  AddHorn(s, 0, length, freq * 1.5, 0.25, 0.006, length * 0.4, length * 0.35, bend);
  Finish(s, kStingerRms, length * 0.2);
  return s;
}

Samples DrumRoll(Rng& rng) {
  Samples s = Silence(1.1);
  // Fourteen strokes 65 ms apart, growing from 0.25 to 0.90 amplitude, with the last at 0.845 s.
  // The heavy hit at 0.92 s closes the roll.
  for (int i = 0; i < 14; ++i) {
    const double t = 0.065 * i;
    AddDrum(s, rng, t, 150, 110, 0.25 + 0.05 * i, 0.05);
  }
  AddDrum(s, rng, 0.92, 90, 55, 1.2, 0.14);
  Finish(s, kStingerRms, 0.2);
  return s;
}

Samples Din(Rng& rng) {
  Samples s = Silence(1.7);
  AddNoise(s, rng, 0, 1.6, 500, 700, 0.7, 0.5, 0.2, 0.9);
  for (int i = 0; i < 10; ++i) {
    // Ten blade strikes at random times and pitches. These draws advance the shared generator, so
    // they also shift the random parts of every later effect.
    const double t = rng.Between(0.0, 1.3);
    AddPartials(s, t, 0.3, rng.Between(900, 1700), kBlade, 0.2, 0.05, 0.0005);
  }
  // Five drums 0.3 s apart, from 0 to 1.2 s.
  for (int i = 0; i < 5; ++i) AddDrum(s, rng, 0.3 * i, 85, 55, 0.5, 0.1);
  Finish(s, kStingerRms, 0.4);
  return s;
}

Samples Hooves(Rng& rng) {
  Samples s = Silence(1.25);
  // Pairs of hits 90 ms apart, one pair every 0.3 s.
  const double beats[] = {0.0, 0.09, 0.3, 0.39, 0.6, 0.69, 0.9, 0.99};
  for (double t : beats) {
    AddTone(s, t, 0.08, 520, 380, 0.6, 0.0005, 0.015);
    AddNoise(s, rng, t, 0.04, 1500, 900, 2, 0.5, 0.0005, 0.008);
  }
  Finish(s, kStingerRms * 0.9, 0.15);
  return s;
}

Samples Ominous(Rng& rng) {
  Samples s = Silence(1.9);
  // The 73.4 Hz and 77.8 Hz horns beat at about 4.4 Hz, and their attacks of 0.5 s and more make
  // them swell in slowly.
  AddHorn(s, 0, 1.8, 73.4, 0.5, 0.003, 0.5, 0.6);
  AddHorn(s, 0, 1.8, 77.8, 0.4, 0.003, 0.6, 0.6);
  AddHorn(s, 0.1, 1.7, 110.0, 0.3, 0.003, 0.7, 0.6);
  AddPartials(s, 0, 1.9, 98.0, kGong, 0.4, 0.7, 0.01);
  AddDrum(s, rng, 0, 70, 40, 0.8, 0.2);
  Finish(s, kStingerRms, 0.5);
  return s;
}

Samples Thud(Rng& rng) {
  Samples s = Silence(0.75);
  AddTone(s, 0, 0.7, 70, 34, 1.0, 0.002, 0.18);
  AddNoise(s, rng, 0, 0.3, 300, 120, 0.8, 0.8, 0.001, 0.06);
  Finish(s, kStingerRms, 0.25);
  return s;
}

// Shared by se25 to se27, with bases of 1250, 1480 and 1090 Hz.
Samples Clash(Rng& rng, double base) {
  Samples s = Silence(0.45);
  AddPartials(s, 0, 0.45, base, kBlade, 0.5, 0.12, 0.0005);
  AddNoise(s, rng, 0, 0.06, 5000, 3000, 1.5, 0.6, 0.0005, 0.015);
  Finish(s, kStingerRms, 0.15);
  return s;
}

Samples Beheading(Rng& rng) {
  Samples s = Silence(0.85);
  // A rising noise sweep whose 0.15 s attack peaks just before the blade ring at 0.22 s. The low
  // tone and noise at 0.3 s follow it.
  AddNoise(s, rng, 0, 0.25, 1500, 5000, 1.2, 0.8, 0.15, 0.05);
  AddPartials(s, 0.22, 0.3, 2100, kBlade, 0.3, 0.05, 0.0005);
  AddTone(s, 0.3, 0.5, 80, 40, 1.0, 0.002, 0.12);
  AddNoise(s, rng, 0.3, 0.2, 300, 150, 0.8, 0.6, 0.001, 0.05);
  Finish(s, kStingerRms, 0.2);
  return s;
}

Samples Roar(Rng& rng) {
  Samples s = Silence(1.3);
  AddNoise(s, rng, 0, 1.2, 350, 250, 1.5, 1.0, 0.15, 0.5);
  // A bend of 0.8 takes the horn from 92 Hz down to about 73.6 Hz over its 1.1 s.
  AddHorn(s, 0, 1.1, 92, 0.4, 0.04, 0.15, 0.5, 0.8);
  AddTone(s, 0, 0.8, 75, 35, 1.0, 0.002, 0.2);
  Finish(s, kStingerRms, 0.4);
  return s;
}

Samples Sad() {
  Samples s = Silence(1.3);
  // Note(-9) is about 155.6 Hz and Note(-12) about 130.8 Hz. The second note starts 50 ms before
  // the first one ends.
  AddHorn(s, 0, 0.5, Note(-9), 0.5, 0.004, 0.05, 0.1);
  AddHorn(s, 0.45, 0.8, Note(-12), 0.5, 0.006, 0.05, 0.5);
  Finish(s, kStingerRms * 0.9, 0.4);
  return s;
}

Samples Coin() {
  Samples s = Silence(0.24);
  AddPartials(s, 0, 0.24, 2400, kCoin, 0.4, 0.05, 0.0005);
  // The second ping comes 60 ms later and higher, and it ends with the buffer at 0.24 s.
  AddPartials(s, 0.06, 0.18, 2900, kCoin, 0.4, 0.05, 0.0005);
  Finish(s, kClickRms, 0.06);
  return s;
}

Samples Jackpot(Rng& rng) {
  Samples s = Silence(1.5);
  // Eighteen pings every 60 ms, each with up to 20 ms of random delay. The last starts by 1.04 s
  // and ends by 1.34 s, inside the 1.5 s buffer. Note(24) is about 1046.5 Hz.
  for (int i = 0; i < 18; ++i) {
    const double t = 0.06 * i + rng.Between(0.0, 0.02);
    AddPartials(s, t, 0.3, rng.Between(2000, 3400), kCoin, 0.3, 0.05, 0.0005);
  }
  AddPartials(s, 0.1, 1.3, Note(24), kChime, 0.3, 0.35);
  Finish(s, kStingerRms, 0.35);
  return s;
}

Samples WarCry(Rng& rng) {
  Samples s = Silence(1.6);
  // With a bend of 1.12, both voices rise 12% over 1.5 s: 196 Hz climbs to about 219.5 Hz, and the
  // second voice follows an octave below.
  AddHorn(s, 0, 1.5, 196.0, 0.6, 0.008, 0.12, 0.4, 1.12);
  AddHorn(s, 0, 1.5, 98.0, 0.4, 0.008, 0.12, 0.4, 1.12);
  AddNoise(s, rng, 0.1, 1.3, 600, 900, 0.7, 0.45, 0.2, 0.6);
  Finish(s, kStingerRms, 0.4);
  return s;
}

}  // namespace

void AddSoundEffects(AssetSet& out) {
  // Every effect shares this generator, and they run in index order. Adding, removing or
  // reordering an effect that takes rng therefore changes the random parts of every effect after
  // it.
  Rng rng(0x5E5E0001);
  // An entry's position in this list becomes its file number, so moving an entry changes which
  // seN.wav it fills.
  const std::vector<std::function<Samples()>> effects = {
      /*0 */ [&] { return Click(rng, 1900, 0.09); },
      /*1 */ [&] { return Chime(880.0, 0.8); },
      /*2 */ [&] { return Buzz(); },
      /*3 */ [&] { return Fanfare(rng); },
      /*4 */ [&] { return Tick(rng, 4200); },
      /*5 */ [&] { return Falling(rng); },
      /*6 */ [&] { return Clack(rng); },
      /*7 */ [&] { return Gong(rng, 110.0, 1.9); },
      /*8 */ [&] { return Bell(); },
      /*9 */ [&] { return Attention(); },
      /*10*/ [&] { return Knock(rng); },
      /*11*/ [&] { return Jingle(); },
      /*12*/ [&] { return Taiko(rng, 0.8); },
      /*13*/ [&] { return Tick(rng, 3000); },
      /*14*/ [&] { return Tick(rng, 2400); },
      /*15*/ [&] { return Swish(rng, 0.35, 800, 4000); },
      /*16*/ [&] { return Scroll(rng); },
      /*17*/ [&] { return LowHorn(1.4, 110.0, 1.0); },
      /*18*/ [&] { return Tick(rng, 3300); },
      /*19*/ [&] { return DrumRoll(rng); },
      /*20*/ [&] { return Din(rng); },
      /*21*/ [&] { return Hooves(rng); },
      /*22*/ [&] { return Swish(rng, 0.4, 3500, 700); },
      /*23*/ [&] { return Ominous(rng); },
      /*24*/ [&] { return Thud(rng); },
      /*25*/ [&] { return Clash(rng, 1250); },
      /*26*/ [&] { return Clash(rng, 1480); },
      /*27*/ [&] { return Clash(rng, 1090); },
      /*28*/ [&] { return Beheading(rng); },
      /*29*/ [&] { return Roar(rng); },
      /*30*/ [&] { return Sad(); },
      /*31*/ [&] { return Coin(); },
      /*32*/ [&] { return Tick(rng, 3600); },
      /*33*/ [&] { return Tick(rng, 2800); },
      /*34*/ [&] { return Tick(rng, 3900); },
      /*35*/ [&] { return Jackpot(rng); },
      /*36*/ [&] { return WarCry(rng); },
  };
  for (std::size_t i = 0; i < effects.size(); ++i) {
    out.files["se/se" + std::to_string(i) + ".wav"] = EncodeWav(effects[i]());
  }
}

}  // namespace assetgen
