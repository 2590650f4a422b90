#include "scenes/title_menu.h"

#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "state/form1.h"

namespace velmora {

void TitleClickSaibyouga() {
  GazouTensou(U.Display[1], 128, 144, 304, 240, U.ChipT, 0, 0);
  const int x = 160;
  const int y = F.SaveSlot == 3 ? 240 : 272 + 32 * F.SaveSlot;
  const int right = F.SaveSlot == 3 ? x + 141 : x + 237;
  plat::FillBox(U.Display[1], x + 3, y + 3, right, y + 21, plat::Rgb(207, 192, 175));

  static constexpr const char* kEmptySlot[3] = {"ファイル１", "ファイル２", "ファイル３"};
  for (int s = 0; s <= 2; ++s) {
    // A filled slot shows its lord, year and month once the save files are read.
    MojiFuchi(U.Display[1], 13, 248, 276 + 32 * s, kEmptySlot[s]);
  }
  MojiFuchi(U.Display[1], 13, 192, 244, "はじめから");
}

}  // namespace velmora
