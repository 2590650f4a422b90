// Lays phrases, pads, basses, arpeggios and drum patterns onto the tracks of one song.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "composer.h"
#include "midi_writer.h"
#include "rng.h"

namespace assetgen {

constexpr int kTicksPerQuarter = 480;
constexpr std::uint32_t kEighth = kTicksPerQuarter / 2;
constexpr std::uint32_t kBarTicks = kEighth * kEighthsPerBar;
constexpr int kDrumChannel = 9;

struct DrumHit {
  int eighth;  // position in the bar, in sixteenths when the pattern says so
  int key;
  int velocity;
};

// A rhythm for arpeggios: at each eighth of the bar, a note `offset` scale degrees above the
// bar's root (a negative offset is a rest).
struct ArpStep {
  int eighth;
  int offset;
  int length;
};

class Song {
 public:
  Song(std::uint64_t seed, double beatsPerMinute);

  int Voice(const std::string& name, int channel, int program, int volume, int pan, int reverb = 60);
  void Tempo(std::uint32_t tick, double beatsPerMinute);
  void Volume(int voice, std::uint32_t tick, int volume);
  void Note(int voice, std::uint32_t tick, std::uint32_t length, int key, int velocity);

  void Melody(int voice, const Phrase& phrase, const Mode& mode, std::uint32_t tick, int octave,
              int velocity, double legato = 0.95);
  // Root and fifth (and the octave when `full`) held through each bar.
  void Pad(int voice, const Mode& mode, const std::vector<int>& roots, std::uint32_t tick, int octave,
           int velocity, bool full = true);
  // The root struck at the given eighths of each bar.
  void Bass(int voice, const Mode& mode, const std::vector<int>& roots, std::uint32_t tick,
            int octave, int velocity, const std::vector<int>& eighths, int lengthEighths);
  void Arpeggio(int voice, const Mode& mode, const std::vector<int>& roots, std::uint32_t tick,
                int octave, int velocity, const std::vector<ArpStep>& pattern);
  // `bars` repetitions of a drum pattern given in sixteenths of the bar.
  void Drums(int voice, std::uint32_t tick, int bars, const std::vector<DrumHit>& pattern,
             double gain = 1.0);

  std::uint32_t End() const;
  std::vector<std::uint8_t> Encode(std::uint32_t endTick) const;

 private:
  struct VoiceInfo {
    int channel;
  };
  int Humanise(int velocity);

  Rng rng_;
  std::vector<MidiTrack> tracks_;  // tracks_[0] is the conductor
  std::vector<VoiceInfo> voices_;
};

// A section plan such as "A A1 B A2": each letter is a phrase, the number its variation.
struct Section {
  char letter;
  int variation;
  bool closing;
};
std::vector<Section> ParsePlan(const std::string& plan);

}  // namespace assetgen
