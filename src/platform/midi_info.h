// How long a Standard MIDI file plays, for the headless music device that must know when a
// track ends without a synthesiser.
#pragma once

#include <string>

namespace plat {

// Reads a format 0 or 1 file (format 2 is timed track by track, and its longest track counts)
// and returns in `ms` the time of its last event, following every tempo change. A damaged or
// truncated file gives false and a reason in `error`, never a crash.
bool MidiDurationMs(const std::string& path, double& ms, std::string* error = nullptr);

}  // namespace plat
