#include "draw/pictures.h"

#include <cstdio>

#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/image_io.h"
#include "state/form1.h"
#include "state/launch.h"

namespace velmora {

bool LoadPicture(std::string_view relative, plat::Surface& into, int width, int height) {
  std::string error;
  if (plat::LoadBmp(GamePath(relative), into, &error)) return true;
  if (width > 0 && height > 0) into.Resize(width, height);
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
  for (const Sheet& s : sheets) {
    if (!LoadPicture(s.file, *s.surface, s.width, s.height))
      std::fprintf(stderr, "velmora: %s is missing or damaged; drawing without it\n", GamePath(s.file).c_str());
  }
  U.Chip[0].Resize(192, 192);
  U.Chip[2].Resize(192, 192);
}

}  // namespace velmora
