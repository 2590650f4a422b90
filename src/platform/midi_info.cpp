/*
 * Works out how long a Standard MIDI file plays from its bytes alone. A bounded Reader walks the
 * header and the chunks, and each track chunk goes to ReadTrack through its own Reader limited to
 * that chunk. ReadTrack collects the track's tempo changes and the tick of its last event.
 * MidiDurationOfBytes then turns the last tick into milliseconds, either from SMPTE frames or by
 * stepping through the tempo map. That map is merged across tracks for formats 0 and 1 and kept
 * per track for format 2. Every read is length-checked, so damaged input ends in a reason string.
 */
#include "platform/midi_info.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/whole_file.h"

namespace plat {
namespace {

struct Reader {
  std::string_view data;
  std::size_t pos;
  std::size_t end;

  // pos is compared with end first so that end - pos cannot wrap around when pos has passed end.
  bool Has(std::size_t n) const { return pos <= end && end - pos >= n; }
  bool Byte(std::uint8_t& out) {
    if (!Has(1)) return false;
    out = std::uint8_t(data[pos++]);
    return true;
  }
  bool Big(int bytes, std::uint32_t& out) {
    if (!Has(std::size_t(bytes))) return false;
    out = 0;
    for (int i = 0; i < bytes; ++i) out = (out << 8) | std::uint8_t(data[pos++]);
    return true;
  }
  // A variable-length quantity: at most four bytes, as the format allows.
  bool VarLen(std::uint32_t& out) {
    out = 0;
    // Each byte adds seven bits and a clear top bit ends the number: 0x81 0x00 gives (1 << 7) | 0
    // = 128. A fifth byte would be needed only after four bytes with the top bit set, and that
    // fails.
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b;
      if (!Byte(b)) return false;
      out = (out << 7) | (b & 0x7Fu);
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }
  bool Skip(std::uint32_t n) {
    if (!Has(n)) return false;
    pos += n;
    return true;
  }
};

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Walks one track: its tempo changes go into `tempos` (tick -> microseconds per quarter) and
// the tick of its last event into `lastTick`.
bool ReadTrack(Reader r, std::map<std::uint64_t, std::uint32_t>& tempos, std::uint64_t& lastTick,
               std::string& why) {
  // The Reader is a copy bounded to this chunk, so nothing read here moves the caller's position;
  // status holds the last status byte for running status.
  std::uint64_t tick = 0;
  std::uint8_t status = 0;
  while (r.pos < r.end) {
    std::uint32_t delta;
    // The comma expression stores the reason and then returns false.
    if (!r.VarLen(delta)) return why = "bad delta time", false;
    tick += delta;
    std::uint8_t b;
    if (!r.Byte(b)) return why = "event cut short", false;
    if (b == 0xFF) {
      std::uint8_t type;
      std::uint32_t length;
      if (!r.Byte(type) || !r.VarLen(length) || !r.Has(length)) return why = "bad meta event", false;
      // The tempo is read in place without advancing the reader; the Skip below moves past it, and
      // Has(length) above has already shown that the three bytes exist. A zero tempo is ignored,
      // and a later change at the same tick replaces an earlier one.
      if (type == 0x51 && length == 3) {
        const auto at = [&](std::size_t i) {
          return std::uint32_t(std::uint8_t(r.data[r.pos + i]));
        };
        const std::uint32_t us = (at(0) << 16) | (at(1) << 8) | at(2);
        if (us > 0) tempos[tick] = us;
      }
      r.Skip(length);
      lastTick = std::max(lastTick, tick);
      // End of track stops the walk even when bytes remain in the chunk.
      if (type == 0x2F) return true;
      continue;
    }
    if (b == 0xF0 || b == 0xF7) {
      std::uint32_t length;
      if (!r.VarLen(length) || !r.Skip(length)) return why = "bad system exclusive event", false;
      lastTick = std::max(lastTick, tick);
      continue;
    }
    std::size_t dataBytes;
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte and the other channel
    // messages carry two. Under running status b was already the first data byte, so one fewer is
    // skipped: after 0x90 0x3C 0x40, the next event 0x3E 0x50 skips only 0x50.
    if (b & 0x80) {
      status = b;
      dataBytes = ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
    } else {
      if (status == 0) return why = "running status without a status", false;
      dataBytes = ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 0 : 1;  // b was the first
    }
    // Status bytes from 0xF0 up that are not handled above cannot be sized here, so the track is
    // refused.
    if (status >= 0xF0) return why = "unexpected system message", false;
    if (!r.Skip(std::uint32_t(dataBytes))) return why = "event cut short", false;
    lastTick = std::max(lastTick, tick);
  }
  // A track without its end-of-track event is forgiven: players accept it too.
  return true;
}

}  // namespace

bool MidiDurationMs(const std::string& path, double& ms, std::string* error) {
  std::string data, why;
  // The file is read only up to kMusicFileLimit, and the path is put in front of whichever reason
  // either step gives.
  if (!ReadRegularFile(path, kMusicFileLimit, data, why) || !MidiDurationOfBytes(data, ms, &why))
    return Fail(error, path + ": " + why);
  return true;
}

bool MidiDurationOfBytes(std::string_view data, double& ms, std::string* error) {
  Reader r{data, 0, data.size()};
  std::uint32_t magic, headerLength, format, trackCount, division;
  // The first four bytes must match the header chunk id, and a header shorter than six bytes
  // cannot hold format, track count and division.
  if (!r.Big(4, magic) || magic != 0x4D546864 || !r.Big(4, headerLength) || headerLength < 6)
    return Fail(error, "not a Standard MIDI file");
  // Header bytes beyond the six fields read here are skipped.
  if (!r.Big(2, format) || !r.Big(2, trackCount) || !r.Big(2, division) || !r.Skip(headerLength - 6))
    return Fail(error, "header cut short");
  if (format > 2) return Fail(error, "unknown format " + std::to_string(format));
  if (division == 0) return Fail(error, "zero time division");

  std::vector<std::map<std::uint64_t, std::uint32_t>> trackTempos;
  std::vector<std::uint64_t> lastTicks;
  std::size_t found = 0;
  // Only track chunks count toward found; other chunks are skipped whole. The unchecked Big calls
  // are safe because Has(8) was checked, and each track's Reader ends at its chunk so it cannot
  // read into the next one.
  while (found < trackCount && r.Has(8)) {
    std::uint32_t id, length;
    r.Big(4, id);
    r.Big(4, length);
    if (!r.Has(length)) return Fail(error, "track " + std::to_string(found + 1) + " cut short");
    if (id == 0x4D54726B) {
      std::map<std::uint64_t, std::uint32_t> tempos;
      std::uint64_t last = 0;
      std::string why;
      if (!ReadTrack(Reader{data, r.pos, r.pos + length}, tempos, last, why))
        return Fail(error, "track " + std::to_string(found + 1) + ": " + why);
      trackTempos.push_back(std::move(tempos));
      lastTicks.push_back(last);
      ++found;
    }
    r.Skip(length);  // unknown chunks are skipped, as the format asks
  }
  if (found < trackCount) return Fail(error, "fewer tracks than the header says");

  // With the top bit set, the high byte is minus the frames per second and the low byte is ticks
  // per frame. For 0xE728, fps = 256 - 231 = 25 and perFrame = 40, so last tick 5000 gives 5000 *
  // 1000 / (25 * 40) = 5000 ms. A value of 29 is timed as 29.97.
  if (division & 0x8000) {
    // SMPTE time: frames per second times ticks per frame, no tempo involved.
    const int fps = 256 - int(division >> 8);
    const int perFrame = int(division & 0xFF);
    if (fps <= 0 || perFrame == 0) return Fail(error, "bad SMPTE division");
    const std::uint64_t last = lastTicks.empty() ? 0 : *std::max_element(lastTicks.begin(), lastTicks.end());
    ms = double(last) * 1000.0 / (double(fps == 29 ? 29.97 : fps) * perFrame);
    return true;
  }

  // Adds up each stretch between tempo changes at us / division microseconds per tick, ignoring
  // changes at or after the tick. With division 480 and one change to 250000 at tick 480, tick 960
  // gives 480 * 500000 / 480 + 480 * 250000 / 480 = 750000 us, which is 750 ms.
  auto timeOf = [&](const std::map<std::uint64_t, std::uint32_t>& tempos, std::uint64_t tick) {
    double t = 0.0;
    std::uint64_t at = 0;
    std::uint32_t us = 500000;  // 120 beats a minute until told otherwise
    for (const auto& [changeTick, newUs] : tempos) {
      if (changeTick >= tick) break;
      t += double(changeTick - at) * us / division;
      at = changeTick;
      us = newUs;
    }
    return (t + double(tick - at) * us / division) / 1000.0;
  };

  ms = 0.0;
  if (format == 2) {
    // In format 2 each track is timed with only its own tempo changes.
    for (std::size_t i = 0; i < lastTicks.size(); ++i) ms = std::max(ms, timeOf(trackTempos[i], lastTicks[i]));
    return true;
  }
  // Formats 0 and 1 share one tempo map, whichever track carries it.
  std::map<std::uint64_t, std::uint32_t> tempos;
  // When tracks hold changes at the same tick, the later track's value wins.
  for (const auto& t : trackTempos)
    for (const auto& [tick, us] : t) tempos[tick] = us;
  // With no tracks the last tick is 0, which gives 0 ms.
  const std::uint64_t last = lastTicks.empty() ? 0 : *std::max_element(lastTicks.begin(), lastTicks.end());
  ms = timeOf(tempos, last);
  return true;
}

}  // namespace plat
