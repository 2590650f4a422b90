/*
 * Song keeps a conductor track at index 0 and one MIDI track per voice after it, so voice v writes
 * to track v + 1 on the channel stored for it in voices_. Voice must be called before notes are
 * added for that voice. Melody, Pad, Bass, Arpeggio and Drums turn bar-relative positions into
 * absolute ticks (bar × kBarTicks plus eighths × kEighth) and pass every note through Note, which
 * clamps the key and varies the velocity with the seeded generator. End finds the latest tick over
 * all tracks, and Encode writes all of them as one MIDI file.
 */
#include "arranger.h"

#include <algorithm>
#include <sstream>

namespace assetgen {

Song::Song(std::uint64_t seed, double beatsPerMinute) : rng_(seed) {
  tracks_.emplace_back("conductor");
  Tempo(0, beatsPerMinute);
}

int Song::Voice(const std::string& name, int channel, int program, int volume, int pan, int reverb) {
  tracks_.emplace_back(name);
  MidiTrack& t = tracks_.back();
  // The drum channel gets no program change; every other channel is set to its program at tick 0.
  if (channel != kDrumChannel) t.Program(0, channel, program);
  // Controllers 7, 10 and 91 are the MIDI volume, pan and reverb controllers, all set at tick 0
  // before any note.
  t.Control(0, channel, 7, volume);
  t.Control(0, channel, 10, pan);
  t.Control(0, channel, 91, reverb);
  voices_.push_back({channel});
  return int(voices_.size()) - 1;
}

void Song::Tempo(std::uint32_t tick, double beatsPerMinute) { tracks_[0].Tempo(tick, beatsPerMinute); }

void Song::Volume(int voice, std::uint32_t tick, int volume) {
  tracks_[std::size_t(voice) + 1].Control(tick, voices_[std::size_t(voice)].channel, 7, volume);
}

// The velocity moves by rng_.Range(-6, 6) and is then clamped to 1..127, so it stays a valid MIDI
// velocity and never reaches 0, which MIDI treats as a note-off.
int Song::Humanise(int velocity) { return std::clamp(velocity + rng_.Range(-6, 6), 1, 127); }

void Song::Note(int voice, std::uint32_t tick, std::uint32_t length, int key, int velocity) {
  tracks_[std::size_t(voice) + 1].Note(tick, length, voices_[std::size_t(voice)].channel,
                                       std::clamp(key, 0, 127), Humanise(velocity));
}

void Song::Melody(int voice, const Phrase& phrase, const Mode& mode, std::uint32_t tick, int octave,
                  int velocity, double legato) {
  for (std::size_t b = 0; b < phrase.bars.size(); ++b) {
    for (const MelodyNote& n : phrase.bars[b]) {
      const std::uint32_t at = tick + std::uint32_t(b) * kBarTicks + std::uint32_t(n.start) * kEighth;
      // Example: a note two eighths long at legato 0.95 lasts 2 × 240 × 0.95 = 456 ticks, leaving
      // a short gap before the next note.
      const auto length = std::uint32_t(double(n.length * int(kEighth)) * legato);
      // Downbeats a little stronger, so the phrase has a pulse without drums.
      const int accent = n.start == 0 ? 8 : (n.start == 4 ? 4 : 0);
      Note(voice, at, length, mode.Key(n.degree) + 12 * octave, velocity + accent);
    }
  }
}

void Song::Pad(int voice, const Mode& mode, const std::vector<int>& roots, std::uint32_t tick,
               int octave, int velocity, bool full) {
  for (std::size_t b = 0; b < roots.size(); ++b) {
    const std::uint32_t at = tick + std::uint32_t(b) * kBarTicks;
    const int root = roots[b];
    // Each chord note is held for the bar minus 20 ticks, so it ends before the next bar's chord
    // starts.
    Note(voice, at, kBarTicks - 20, mode.Key(root) + 12 * octave, velocity);
    Note(voice, at, kBarTicks - 20, mode.Key(mode.FifthAbove(root)) + 12 * octave, velocity - 6);
    if (full) Note(voice, at, kBarTicks - 20, mode.Key(root + 5) + 12 * octave, velocity - 10);
  }
}

void Song::Bass(int voice, const Mode& mode, const std::vector<int>& roots, std::uint32_t tick,
                int octave, int velocity, const std::vector<int>& eighths, int lengthEighths) {
  for (std::size_t b = 0; b < roots.size(); ++b) {
    for (int e : eighths) {
      const std::uint32_t at = tick + std::uint32_t(b) * kBarTicks + std::uint32_t(e) * kEighth;
      Note(voice, at, std::uint32_t(lengthEighths) * kEighth - 10, mode.Key(roots[b]) + 12 * octave,
           velocity + (e == 0 ? 8 : 0));
    }
  }
}

void Song::Arpeggio(int voice, const Mode& mode, const std::vector<int>& roots, std::uint32_t tick,
                    int octave, int velocity, const std::vector<ArpStep>& pattern) {
  for (std::size_t b = 0; b < roots.size(); ++b) {
    for (const ArpStep& s : pattern) {
      if (s.offset < 0) continue;
      const std::uint32_t at = tick + std::uint32_t(b) * kBarTicks + std::uint32_t(s.eighth) * kEighth;
      Note(voice, at, std::uint32_t(s.length) * kEighth - 10, mode.Key(roots[b] + s.offset) + 12 * octave,
           velocity + (s.eighth == 0 ? 6 : 0));
    }
  }
}

void Song::Drums(int voice, std::uint32_t tick, int bars, const std::vector<DrumHit>& pattern, double gain) {
  for (int b = 0; b < bars; ++b) {
    for (const DrumHit& h : pattern) {
      // Drum positions count sixteenths of kEighth / 2 = 120 ticks, so a hit at 6 in bar 1 lands
      // at tick + kBarTicks + 720.
      const std::uint32_t at = tick + std::uint32_t(b) * kBarTicks + std::uint32_t(h.eighth) * (kEighth / 2);
      Note(voice, at, kEighth / 2, h.key, int(h.velocity * gain));
    }
  }
}

std::uint32_t Song::End() const {
  std::uint32_t end = 0;
  for (const MidiTrack& t : tracks_) end = std::max(end, t.LastTick());
  return end;
}

std::vector<std::uint8_t> Song::Encode(std::uint32_t endTick) const {
  return EncodeMidiFile(tracks_, kTicksPerQuarter, endTick);
}

std::vector<Section> ParsePlan(const std::string& plan) {
  std::vector<Section> sections;
  std::istringstream in(plan);
  std::string token;
  while (in >> token) {
    // "A1" gives letter A with variation 1, and a bare "A" gives variation 0; std::stoi throws if
    // the text after the letter does not start with a number.
    const int variation = token.size() > 1 ? std::stoi(token.substr(1)) : 0;
    sections.push_back({token[0], variation, false});
  }
  // Phrases close in pairs (question, answer), and the last one always closes.
  for (std::size_t i = 0; i < sections.size(); ++i)
    sections[i].closing = i % 2 == 1 || i + 1 == sections.size();
  return sections;
}

}  // namespace assetgen
