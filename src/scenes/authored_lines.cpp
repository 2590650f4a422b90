#include "scenes/authored_lines.h"

namespace velmora {

// The reader of text/lines.txt joins here; until then no speaker has lines.
bool LoadAuthoredLines(std::string& error) {
  error.clear();
  return true;
}

std::vector<std::string> StyleLines(int, int, std::initializer_list<Placeholder>) { return {}; }

void KyoudaiSerifu(int, std::vector<std::string>&) {}

}  // namespace velmora
