// The state dump: the whole game state as one JSON object, for tests and bug reports.
#pragma once

#include <string>

namespace velmora {

std::string StateDumpText();
// Writes the dump; false when the file could not be written.
bool WriteStateDump(const std::string& path);

}  // namespace velmora
