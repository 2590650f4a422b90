// Standard MIDI files (format 1): one conductor track for the tempo, one track per voice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class MidiTrack {
 public:
  explicit MidiTrack(std::string name) : name_(std::move(name)) {}

  // `program` is the General MIDI number as printed in the instrument list (1..128).
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  void Tempo(std::uint32_t tick, double beatsPerMinute);
  std::uint32_t LastTick() const { return last_; }

  // The track chunk, closed by its end-of-track event at `endTick`.
  std::vector<std::uint8_t> Encode(std::uint32_t endTick) const;

 private:
  struct Event {
    std::uint32_t tick;
    int order;  // at one tick: note-offs, then settings, then note-ons
    std::vector<std::uint8_t> bytes;
  };
  void Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);

  std::string name_;
  std::vector<Event> events_;
  std::uint32_t last_ = 0;
};

std::vector<std::uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter,
                                         std::uint32_t endTick);

}  // namespace assetgen
