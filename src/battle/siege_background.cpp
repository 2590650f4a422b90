// The siege's still picture, built once into the background: the two panels with their plates,
// the castle between them under its sky, the wall, the city's name plate, the command pictures,
// the emblem and the frame of the day gauge.
#include <string>

#include "battle/battle_screen.h"
#include "battle/siege_pieces.h"
#include "battle/siege_screen.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/tiles.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/text.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

plat::Surface& Bg() { return U.Display[2]; }

// The castle is the 320 columns 224..543 between the panels' frames; its fills stop there so
// that the right frame keeps its first column.
constexpr int kCastleRight = 543;

void Masked(plat::Surface& d, int x, int y, int w, int h, const plat::Surface& sheet, int sx,
            int sy, int silX, int silY) {
  GazouTensou(d, x, y, w, h, sheet, silX, silY, SRCPAINT);
  GazouTensou(d, x, y, w, h, sheet, sx, sy, SRCAND);
}

// Grey stripes fading from light at the top to black at the bottom, under both panels.
void PanelStripes() {
  for (int y = 16; y <= 560; y += 2) {
    const int g = 190 - y / 3;
    plat::DrawLine(Bg(), 16, y, 208, y, plat::Rgb(g, g, g));
    plat::DrawLine(Bg(), 560, y, 752, y, plat::Rgb(g, g, g));
  }
}

// The strip above the castle that holds the emblem and the day gauge, in the stripes' last grey.
void TopStrip() {
  WakuByouga(2, 17, 0, 30, 5);
  WakuByouga(2, 14, 0, 16, 5);
  WakuByouga(2, 31, 0, 33, 5);
  for (int y = 16; y <= 80; y += 2) {
    plat::DrawLine(Bg(), 288, y, 480, y, plat::Rgb(4, 4, 4));
    plat::DrawLine(Bg(), 240, y, 256, y, kBlack);
    plat::DrawLine(Bg(), 512, y, 528, y, kBlack);
  }
}

// The sky lightens towards the wall; the ground before it warms towards the viewer.
void SkyAndGround() {
  Shikaku(Bg(), 224, 216, kCastleRight, 224, kWhite, "BF");
  for (int k = 0; k <= 14; ++k)
    Shikaku(Bg(), 224, 208 - 8 * k, kCastleRight, 216 - 8 * k,
            plat::Rgb(255 - 10 * k, 255 - 6 * k, 255 - 8 * k), "BF");
  for (int k = 0; k <= 12; ++k)
    Shikaku(Bg(), 224, 448 + 5 * k, kCastleRight, 451 + 5 * k,
            plat::Rgb(123 + 8 * k, 99 + 9 * k, 56 + 6 * k), "BF");
}

void Wall() {
  for (int i = 7; i <= 16; ++i) {
    GazouTensou(Bg(), 32 * i, 224, 32, 32, U.Chip[4], 160, 0);
    for (int j = 8; j <= 13; ++j) GazouTensou(Bg(), 32 * i, 32 * j, 32, 32, U.Chip[4], 128, 0);
  }
}

// The two meter plates of each panel (empty in a siege, kept for the look of the battle screen)
// and the bevels round the figure fields.
void Plates() {
  for (int o : {0, 544}) {
    BevelFrame(Bg(), 29 + o, 246, 195 + o, 281);
    BevelFrame(Bg(), 29 + o, 277, 195 + o, 314);
    Shikaku(Bg(), 35 + o, 252, 189 + o, 275, kBlack, "BF");
    Shikaku(Bg(), 35 + o, 283, 189 + o, 308, kBlack, "BF");
  }
  BevelFrame(Bg(), 35, 106, 188, 245);
  BevelFrame(Bg(), 579, 106, 732, 245);
}

// The ground under the figures: open field for the besiegers, the castle's yard for the
// garrison. Each field is four 32-pixel columns and a 16-pixel one.
void FigureGrounds() {
  for (int i = 0; i <= 3; ++i) {
    const int y = 112 + 32 * i;
    for (int j = 0; j <= 3; ++j) {
      GazouTensou(Bg(), 40 + 32 * j, y, 32, 32, U.Chip[7], 0, 128);
      GazouTensou(Bg(), 584 + 32 * j, y, 32, 32, U.Chip[4], 128, 32);
    }
    GazouTensou(Bg(), 168, y, 16, 32, U.Chip[7], 0, 128);
    GazouTensou(Bg(), 712, y, 16, 32, U.Chip[4], 128, 32);
  }
}

// The besieged city's name on a lacquer plate over the gate, in the Mincho face of a signboard
// (the one place of the game that does not write in the Gothic).
void CityPlate() {
  Shikaku(Bg(), 336, 256, 432, 280, kBlack, "BF");
  Shikaku(Bg(), 337, 257, 431, 279, plat::Rgb(143, 72, 63), "BF");
  Shikaku(Bg(), 339, 259, 429, 277, kBlack, "BF");
  Shikaku(Bg(), 340, 260, 428, 276, plat::Rgb(239, 232, 223), "BF");
  if (!M().text || !IsToshi(F.SelTo)) return;
  const std::string name = F.ToshiName[std::size_t(F.SelTo)] + "城";
  plat::TextStyle mincho;
  mincho.points = 11;
  mincho.face = plat::FontFace::Mincho;
  M().text->Draw(Bg(), 383 - M().text->Width(name, mincho) / 2, 261, name, mincho, kBlack);
}

}  // namespace

void KoujouBase() {
  for (int cx = 1; cx <= 46; ++cx)
    for (int cy = 0; cy <= 35; ++cy) ChipByouga(2, cx, cy, 26);
  WakuByouga(2, 0, 0, 13, 35);
  WakuByouga(2, 34, 0, 47, 35);
  Shikaku(Bg(), 34, 42, 190, 54, kBlack, "BF");
  Shikaku(Bg(), 578, 42, 734, 54, kBlack, "BF");
  PanelStripes();
  Shikaku(Bg(), 224, 80, kCastleRight, 575, kBlack, "BF");
  TopStrip();
  SkyAndGround();
  Wall();
  Plates();
  FigureGrounds();
  JoumonBase();
  CityPlate();
  PutSiegeButtons();
  PutBusho();
  // The emblem in the middle of the top strip; the ring of the animation turns round it.
  Masked(Bg(), 288, 16, 64, 64, U.Chip[5], 0, 128, 64, 128);
  Shikaku(Bg(), 352, 52, 466, 62, kBlack, "BF");
  Shikaku(Bg(), 353, 51, 465, 61, kWhite, "B");
}

void PutSiegeButtons() {
  for (int i = 221; i <= 225; ++i) {
    const std::size_t n = std::size_t(i);
    GazouTensou(Bg(), U.ComX1[n], U.ComY1[n], 64, 64, U.Chip[7], ((i - 220) % 3) * 64,
                ((i - 220) / 3) * 64);
  }
}

}  // namespace velmora
