/*
 * Draws the strategy clock's banners on a small plate in the middle of the map. MiddleWindow
 * builds the window once. Each frame then paints the plate black, scatters sparks and writes the
 * text on U.Display[1], and ShowMiddleWindow copies the window's cells out, so every frame starts
 * clean. ClearTurnWindow resets the map and copies the whole map area instead.
 */
#include "scenes/turn_banners.h"

#include <string>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/map_text.h"
#include "scenes/window_text.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr plat::Pixel kMonthFrame = plat::Rgb(239, 191, 95);
constexpr plat::Pixel kLordFrame = plat::Rgb(255, 127, 117);

// The small window in the middle of the map and the plate inside it.
constexpr int kPlateX1 = 184, kPlateY1 = 152, kPlateX2 = 376, kPlateY2 = 200;
// The plate's centre column, 280, which both banners centre their text on.
constexpr int kPlateCentre = (kPlateX1 + kPlateX2) / 2;

void Plate(plat::Pixel frame) {
  plat::Surface& d = U.Display[1];
  plat::FillBox(d, kPlateX1, kPlateY1, kPlateX2, kPlateY2, kBlack);
  plat::DrawBox(d, kPlateX1, kPlateY1, kPlateX2, kPlateY2, frame);
}

void MiddleWindow(plat::Pixel frame) {
  SaveDialogArea();
  MakeWindow(1, 11, 9, 23, 12, -1);
  Plate(frame);
}

void ShowMiddleWindow() { MasuTensou(1, 0, 11, 9, 24, 13); }

// Sparks: small boxes of random grey scattered over the plate.
void Sparks(int count) {
  plat::Surface& d = U.Display[1];
  for (int i = 0; i < count; ++i) {
    // If Rnd stays below 1, x runs from 186 to 372 and a spark's second pixel reaches at most 373,
    // inside the frame at 376; y likewise stays within 154..196.
    const int x = kPlateX1 + 2 + int(Rng().Rnd() * (kPlateX2 - kPlateX1 - 5));
    const int y = kPlateY1 + 2 + int(Rng().Rnd() * (kPlateY2 - kPlateY1 - 5));
    const int grey = 125 + int(Rng().Rnd() * 100);
    plat::FillBox(d, x, y, x + 1, y + 1, plat::Rgb(grey, grey, grey));
  }
}

void CentredOnPlate(int y, int size, plat::Pixel colour, std::string_view text) {
  MojiByouga(U.Display[1], kPlateCentre - MapTextWidth(size, text) / 2, y, size, true, colour,
             text);
}

}  // namespace

void MonthBanner() {
  MiddleWindow(kMonthFrame);
  KoukaOn(12);
  const std::string number = std::to_string(F.Tsuki);
  constexpr int kSize = 24;
  const int numberWidth = MapTextWidth(kSize, number);
  // The number, a 10-pixel gap and 月 are centred together as one run. x is fixed before the loop,
  // so only the height trembles.
  const int x = kPlateCentre - (numberWidth + 10 + MapTextWidth(kSize, "月")) / 2;
  for (int frame = 0; frame < 16; ++frame) {
    Plate(kMonthFrame);
    Sparks(21);
    // The figure trembles a little in height and fades as the frames go by.
    const int y = kPlateY1 + 10 + int(Rng().Rnd() * 10);
    // Grey drops by 11 a frame: 198 at frame 0, 33 at frame 15.
    const int grey = 198 - 11 * frame;
    const plat::Pixel colour = plat::Rgb(grey, grey, grey);
    MojiByouga(U.Display[1], x, y, kSize, true, colour, number);
    MojiByouga(U.Display[1], x + numberWidth + 10, y, kSize, true, colour, "月");
    ShowMiddleWindow();
    Matsu(50);
  }
  Matsu(100);
}

void PlayerTurnBanner() {
  MiddleWindow(kLordFrame);
  KoukaOn(3);
  const std::string text = KunName(F.MyKun) + "戦略開始!";
  for (int frame = 0; frame < 17; ++frame) {
    Plate(kLordFrame);
    Sparks(21);
    CentredOnPlate(kPlateY1 + 17, 12, kWhite, text);
    ShowMiddleWindow();
    Matsu(50);
  }
}

// The map is reset before the area is kept, so the kept area holds the map without any turn
// window.
void ClearTurnWindow() {
  ResetMap();
  SaveDialogArea();
  MasuTensou(1, 0, 0, 0, 34, 36);
}

void RivalTurnWindow() {
  MiddleWindow(kLordFrame);
  WString();
  ShowMiddleWindow();
}

}  // namespace velmora
