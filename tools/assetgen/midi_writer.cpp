/*
 * Builds standard MIDI files in memory. Each MidiTrack collects timed events with absolute ticks
 * through Program, Control, Note and Tempo. Encode sorts the events and turns them into one MTrk
 * chunk with delta times, a name event and an end-of-track event. EncodeMidiFile writes the MThd
 * header and joins the chunks of all tracks, which share one end tick.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Writes a MIDI variable-length number, seven bits per byte, most significant group first, with
// the high bit set on all but the last byte. For example, 200 (0xC8) becomes 0x81 0x48.
void PutVarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
  std::uint8_t buf[5];
  int n = 0;
  buf[n++] = std::uint8_t(v & 0x7F);
  while ((v >>= 7) != 0) buf[n++] = std::uint8_t((v & 0x7F) | 0x80);
  while (n > 0) out.push_back(buf[--n]);
}

// Writes the big-endian integer that MIDI chunk headers use.
void PutBig(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// Data bytes must stay in 0..127, so out-of-range values are clamped rather than allowed to spill
// into the status bit.
std::uint8_t Byte7(int v) { return std::uint8_t(std::clamp(v, 0, 127)); }

}  // namespace

void MidiTrack::Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
  events_.push_back({tick, order, std::move(bytes)});
  last_ = std::max(last_, tick);
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  // Program numbers on the wire are 0-based, so instrument 1 is sent as 0.
  Add(tick, 1, {std::uint8_t(0xC0 | channel), Byte7(program - 1)});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  Add(tick, 1, {std::uint8_t(0xB0 | channel), Byte7(controller), Byte7(value)});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  if (length == 0) return;
  // Velocity is at least 1, because a note-on with velocity 0 means note-off in MIDI.
  Add(tick, 2, {std::uint8_t(0x90 | channel), Byte7(key), Byte7(std::max(1, velocity))});
  // The note-off gets order 0, so a note ending on the tick where the next one starts is released
  // first.
  Add(tick + length, 0, {std::uint8_t(0x80 | channel), Byte7(key), 64});
}

void MidiTrack::Tempo(std::uint32_t tick, double beatsPerMinute) {
  // Tempo is stored as microseconds per quarter note. For example, 120 bpm gives 500000, sent as
  // the three bytes 0x07 0xA1 0x20.
  const auto us = std::uint32_t(std::lround(60000000.0 / beatsPerMinute));
  Add(tick, 1, {0xFF, 0x51, 0x03, std::uint8_t(us >> 16), std::uint8_t(us >> 8), std::uint8_t(us)});
}

std::vector<std::uint8_t> MidiTrack::Encode(std::uint32_t endTick) const {
  std::vector<Event> sorted = events_;
  // A stable sort keeps events with equal tick and order in the order they were added. Since ticks
  // are then non-decreasing, the deltas below never go negative.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<std::uint8_t> body;
  PutVarLen(body, 0);
  body.push_back(0xFF);
  body.push_back(0x03);
  PutVarLen(body, std::uint32_t(name_.size()));
  body.insert(body.end(), name_.begin(), name_.end());
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    PutVarLen(body, e.tick - now);
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  // If endTick is not past the last event, end-of-track follows it immediately.
  PutVarLen(body, endTick > now ? endTick - now : 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});

  std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
  PutBig(chunk, std::uint32_t(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<std::uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter,
                                         std::uint32_t endTick) {
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
  // The header body is always 6 bytes: format 1, the track count, then ticks per quarter note.
  PutBig(out, 6, 4);
  PutBig(out, 1, 2);
  PutBig(out, std::uint32_t(tracks.size()), 2);
  PutBig(out, std::uint32_t(ticksPerQuarter), 2);
  for (const MidiTrack& t : tracks) {
    const std::vector<std::uint8_t> chunk = t.Encode(endTick);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace assetgen
