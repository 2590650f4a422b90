// How long a Standard MIDI file plays, for the headless music device that must know when a
// track ends without a synthesiser.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Reads a format 0 or 1 file (format 2 is timed track by track, and its longest track counts)
// and returns in `ms` the time of its last event, following every tempo change. A damaged or
// truncated file gives false and a reason in `error`, never a crash.
bool MidiDurationMs(const std::string& path, double& ms, std::string* error = nullptr);
// The same on the bytes of a file already in memory; `error` names no file.
bool MidiDurationOfBytes(std::string_view data, double& ms, std::string* error = nullptr);

// The game's tracks are tens of kilobytes; a music file larger than this is not one of them, and
// is refused before it is read.
inline constexpr std::size_t kMusicFileLimit = 8u << 20;

}  // namespace plat
