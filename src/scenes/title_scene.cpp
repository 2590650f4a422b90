#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "scenes/scene.h"
#include "scenes/title_menu.h"
#include "state/form1.h"
#include "state/save_file.h"

namespace velmora {
namespace {

// A menu bar of the title window: a graded bevel around a dark plate.
void MenuBar(plat::Surface& s, int x, int y, int w) {
  BevelFrame(s, x - 7, y - 7, x + w + 7, y + 31);
  plat::FillBox(s, x, y, x + w, y + 24, 0);
  plat::FillBox(s, x + 1, y + 1, x + w - 1, y + 23, plat::Rgb(80, 65, 57));
}

}  // namespace

// The title window, kept in ChipT so the menu can be redrawn over it at every choice.
void TitleScene() {
  for (int slot = 0; slot < kSaveSlots; ++slot) SearchSaveFile(slot);
  plat::Surface& t = U.ChipT;
  t.Resize(304, 240);
  t.Fill(plat::Rgb(255, 255, 255));
  BevelFrame(t, 0, 0, 304, 240, 0);
  for (int y = 96; y <= 232; ++y) plat::DrawLine(t, 8, y, 296, y, plat::Rgb(351 - y, 351 - y, 351 - y));
  GazouTensou(t, 53, 8, 248, 87, U.Chip[6], 0, 0);
  for (int j = 0; j <= 3; ++j) MenuBar(t, 32, 96 + 32 * j, j == 0 ? 144 : 240);

  BevelFrame(t, 180, 90, 278, 124);
  plat::FillBox(t, 187, 97, 271, 117, 0);
  for (int k = 0; k <= 18; ++k) {
    const int grey = 192 - 6 * k;
    plat::DrawLine(t, 188, 98 + k, 271, 98 + k, plat::Rgb(grey, grey, grey));
  }
  MojiFuchi(t, 10, 196, 101, "ゲーム開始");
  TitleClickSaibyouga();
}

}  // namespace velmora
