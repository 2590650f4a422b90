#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "scenes/scene.h"
#include "scenes/title_menu.h"
#include "state/form1.h"
#include "state/save_file.h"

namespace velmora {
namespace {

plat::Pixel Bevel(int k) { return plat::Rgb(42 * k, 32 * k, 26 * k); }

// A menu bar of the title window: a graded bevel around a dark plate.
void MenuBar(plat::Surface& s, int x, int y, int w) {
  for (int k = 1; k <= 6; ++k) plat::DrawBox(s, x - 7 + k, y - 7 + k, x + w + 7 - k, y + 31 - k, Bevel(k));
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
  for (int k = 0; k <= 6; ++k) plat::DrawBox(t, k, k, 304 - k, 240 - k, Bevel(k));
  for (int y = 96; y <= 232; ++y) plat::DrawLine(t, 8, y, 296, y, plat::Rgb(351 - y, 351 - y, 351 - y));
  GazouTensou(t, 53, 8, 248, 87, U.Chip[6], 0, 0);
  for (int j = 0; j <= 3; ++j) MenuBar(t, 32, 96 + 32 * j, j == 0 ? 144 : 240);

  for (int k = 1; k <= 6; ++k) plat::DrawBox(t, 180 + k, 90 + k, 278 - k, 124 - k, Bevel(k));
  plat::FillBox(t, 187, 97, 271, 117, 0);
  for (int k = 0; k <= 18; ++k) {
    const int grey = 192 - 6 * k;
    plat::DrawLine(t, 188, 98 + k, 271, 98 + k, plat::Rgb(grey, grey, grey));
  }
  MojiFuchi(t, 10, 196, 101, "ゲーム開始");
  TitleClickSaibyouga();
}

}  // namespace velmora
