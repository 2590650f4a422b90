/*
 * Mixes the sound primitives into sample buffers: Silence makes a zeroed buffer, each Add function
 * sums its voice into it from SampleAt(start) and stops at the buffer's end, and Finish comes last
 * to set loudness and fades. AddPartials stacks AddTone calls, and AddDrum pairs AddTone with
 * AddNoise. Each tone, horn or noise call keeps its own running phase or filter state.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav.h"

namespace assetgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A linear rise to 1 over attack, then an exponential decay from 1, so the two pieces meet at t =
// attack. With attack 0.001 and tau 0.018 the level is e^-1, about 0.37, at t = 0.019.
double Envelope(double t, double attack, double tau) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

}  // namespace

Samples Silence(double seconds) { return Samples(std::size_t(SampleAt(seconds)), 0.0); }
int SampleAt(double seconds) { return int(std::lround(seconds * kSampleRate)); }

void AddTone(Samples& s, double start, double length, double f0, double f1, double amp,
             double attack, double tau) {
  const int first = SampleAt(start);
  const int count = SampleAt(length);
  double phase = 0.0;
  // The size check cuts off a voice that runs past the buffer instead of writing beyond it.
  for (int i = 0; i < count && first + i < int(s.size()); ++i) {
    const double t = double(i) / kSampleRate;
    // An exponential glide that reaches f1 at t = length. Halfway it sits at the geometric mean,
    // 883 Hz for 1500 to 520.
    const double f = f0 * std::pow(f1 / f0, t / length);
    // The phase accumulates per sample, so a changing frequency never makes the waveform jump.
    phase += kTwoPi * f / kSampleRate;
    s[std::size_t(first + i)] += amp * Envelope(t, attack, tau) * std::sin(phase);
  }
}

void AddPartials(Samples& s, double start, double length, double base,
                 const std::vector<double>& ratios, double amp, double tau, double attack) {
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    // Partial k is weighted 1/(1 + 0.6k) and decays with tau/(1 + 0.35k). For k = 2 that gives
    // 0.45 of the level and tau / 1.7.
    const double weight = 1.0 / (1.0 + 0.6 * double(k));
    const double partialTau = tau / (1.0 + 0.35 * double(k));
    AddTone(s, start, length, base * ratios[k], base * ratios[k], amp * weight, attack, partialTau);
  }
}

void AddHorn(Samples& s, double start, double length, double freq, double amp, double vibrato,
             double attack, double release, double bend) {
  const int first = SampleAt(start);
  const int count = SampleAt(length);
  double phase = 0.0;
  for (int i = 0; i < count && first + i < int(s.size()); ++i) {
    const double t = double(i) / kSampleRate;
    // The pitch reaches bend at t = length: 1.12 ends 12% sharp, and 1.0 holds the pitch.
    const double glide = std::pow(bend, std::min(1.0, t / length));
    const double f = freq * glide * (1.0 + vibrato * std::sin(kTwoPi * 5.5 * t));
    phase += kTwoPi * f / kSampleRate;
    double env = std::min(1.0, t / attack);
    // A linear release that reaches zero at t = length.
    if (t > length - release) env *= std::max(0.0, (length - t) / release);
    // The harmonic weights sum to 2.03, so halving the sum keeps the peak near amp.
    const double v = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) +
                     0.15 * std::sin(4 * phase) + 0.08 * std::sin(5 * phase);
    s[std::size_t(first + i)] += amp * env * v / 2.0;
  }
}

void AddNoise(Samples& s, Rng& rng, double start, double length, double c0, double c1, double q,
              double amp, double attack, double tau) {
  const int first = SampleAt(start);
  const int count = SampleAt(length);
  double low = 0.0, band = 0.0;
  for (int i = 0; i < count && first + i < int(s.size()); ++i) {
    const double t = double(i) / kSampleRate;
    const double centre = c0 * std::pow(c1 / c0, t / length);
    // The centre is capped at a sixth of the sample rate, which keeps this filter coefficient at
    // most 2 sin(pi/6) = 1.
    const double f = 2.0 * std::sin(std::numbers::pi * std::min(centre, kSampleRate / 6.0) / kSampleRate);
    const double in = rng.Between(-1.0, 1.0);
    low += f * band;
    // The damping is 1/q, so a larger q gives a narrower band. band is the output.
    const double high = in - low - band / q;
    band += f * high;
    s[std::size_t(first + i)] += amp * Envelope(t, attack, tau) * band;
  }
}

void AddDrum(Samples& s, Rng& rng, double start, double f0, double f1, double amp, double tau) {
  // The body lasts six tau. The noise skin lasts two tau, with its centre moving from 6 to 3 times
  // f0.
  AddTone(s, start, tau * 6.0, f0, f1, amp, 0.002, tau);
  AddNoise(s, rng, start, tau * 2.0, f0 * 6.0, f0 * 3.0, 0.8, amp * 0.5, 0.001, tau * 0.15);
}

void Finish(Samples& s, double targetRms, double fadeSeconds) {
  double peak = 0.0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  if (peak <= 0.0) return;
  // Loudness of the part a listener notices: the samples within 20 dB of the peak envelope.
  double sum = 0.0;
  std::size_t n = 0;
  for (double v : s) {
    // A tenth of the peak is 20 dB down.
    if (std::abs(v) > peak * 0.1) {
      sum += v * v;
      ++n;
    }
  }
  const double rms = std::sqrt(sum / double(std::max<std::size_t>(n, 1)));
  // Example: rms 0.05, peak 0.5 and target 0.16 give 3.2 against 1.78. The peak limit wins, and
  // the peak ends at 0.89.
  const double gain = std::min(targetRms / rms, 0.89 / peak);
  for (double& v : s) v *= gain;
  const std::size_t fadeIn = std::min<std::size_t>(s.size(), std::size_t(SampleAt(0.002)));
  for (std::size_t i = 0; i < fadeIn; ++i) s[i] *= double(i) / double(fadeIn);
  const std::size_t fadeOut = std::min<std::size_t>(s.size(), std::size_t(SampleAt(fadeSeconds)));
  for (std::size_t i = 0; i < fadeOut; ++i) {
    const double g = double(i) / double(fadeOut);
    // A quadratic fade counted back from the end, so the last sample becomes zero.
    s[s.size() - 1 - i] *= g * g;
  }
}

}  // namespace assetgen
