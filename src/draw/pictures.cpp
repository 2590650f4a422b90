/*
 * Reads pictures from the game folder into surfaces. LoadPicture resolves the path with GamePath
 * and returns whether plat::LoadBmp succeeded; on failure it resizes the target when a size is
 * given and prints the error the first time that path fails. LoadSheets runs a fixed table of nine
 * sheets through it and only sizes Chip 0 and 2.
 */
#include "draw/pictures.h"

#include <cstdio>
#include <set>
#include <string>

#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/image_io.h"
#include "platform/text_escape.h"
#include "state/form1.h"
#include "state/launch.h"

namespace velmora {

bool LoadPicture(std::string_view relative, plat::Surface& into, int width, int height) {
  const std::string path = GamePath(relative);
  std::string error;
  if (plat::LoadBmp(path, into, &error)) return true;
  // A zero or negative size leaves the target unresized.
  if (width > 0 && height > 0) into.Resize(width, height);
  // Faces and logos are loaded again and again; the player hears of each missing file once.
  static std::set<std::string> told;
  // insert is true only on a path's first entry, and the set lasts for the whole run.
  if (told.insert(path).second)
    std::fprintf(stderr, "velmora: %s; drawing without it\n",
                 plat::EscapeControls(error).c_str());
  return false;
}

void LoadSheets() {
  struct Sheet {
    plat::Surface* surface;
    const char* file;
    int width, height;
  };
  const Sheet sheets[] = {
      {&U.Chip[1], "pic\\chip1.bmp", 192, 192}, {&U.Chip[3], "pic\\chip3.bmp", 528, 544},
      {&U.Chip[4], "pic\\chip4.bmp", 192, 192}, {&U.Chip[5], "pic\\chip5.bmp", 192, 192},
      {&U.Chip[6], "pic\\chip6.bmp", 248, 87},  {&U.Chip[7], "pic\\chip7.bmp", 192, 192},
      {&U.Chip[8], "pic\\chip8.bmp", 192, 192}, {&U.Chip[9], "pic\\chip9.bmp", 192, 192},
      {&U.ChipW, "pic\\chipw.bmp", 225, 232},
  };
  for (const Sheet& s : sheets) LoadPicture(s.file, *s.surface, s.width, s.height);
  U.Chip[0].Resize(192, 192);
  U.Chip[2].Resize(192, 192);
}

}  // namespace velmora
