// The two editions are built from the same sources; each program links one of these records.
#pragma once

namespace velmora {

struct Edition {
  int number;          // 3 or 4
  int major, minor, revision;
  const char* program;  // the program's file name
  const char* title;    // the window title
};

extern const Edition kEdition;

}  // namespace velmora
