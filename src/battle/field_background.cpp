// The field battle's background in Display(2): the two side panels with their graded lines, the
// clock strip, the bevelled boxes of the fields, meters and arrows, and the leaders. It is built
// once per battle and again at nightfall and dawn, in the colours of the time of day.
#include "battle/battle_screen.h"
#include "battle/field_sides.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/tiles.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "state/form1.h"

namespace velmora {
namespace {

using plat::Rgb;

constexpr int kWindowBackground = 26;

bool Night() { return F.YasenPhase == 1000 || F.YasenPhase == 1050; }

// The panels' lines darken downward from the base colour of the day or the night.
struct Base {
  int r, g, b;
};
constexpr Base kDayBase{255, 166, 90}, kNightBase{79, 70, 143};

plat::Pixel PanelLine(const Base& base, int y) {
  return Rgb(base.r - y / 8, base.g - y / 8, base.b - y / 8);
}

// The meter boxes of one side: formation above, fatigue below.
struct Box {
  int x1, y1, x2, y2;
};
constexpr Box kMeterBoxes[] = {{35, 252, 189, 275}, {35, 283, 189, 308}};
constexpr Box kMeterBevels[] = {{29, 246, 195, 281}, {29, 277, 195, 314}};

void ArrowBoxes(plat::Surface& d) {
  for (int dx : {0, 631}) {
    plat::FillBox(d, 37 + dx, 367, 97 + dx, 401, kBlack);
    plat::DrawBox(d, 39 + dx, 369, 95 + dx, 399, kWhite);
  }
  MojiKage(d, 46, 376, "矢:");
  MojiKage(d, 678, 376, "矢:");
}

// The background of the day or the night. The night's shows no days bar and no white rims on
// the meters.
void BuildBackground(bool night) {
  plat::Surface& d = U.Display[2];
  const Base& base = night ? kNightBase : kDayBase;
  for (int y = 0; y <= 35; ++y)
    for (int x = 1; x <= 46; ++x) ChipByouga(2, x, y, kWindowBackground);
  MakeFlameYasen(2, 0, 0, 13, 35);
  MakeFlameYasen(2, 34, 0, 47, 35);
  plat::FillBox(d, 34, 42, 190, 54, kBlack);
  plat::FillBox(d, 578, 42, 734, 54, kBlack);
  for (int y = 16; y <= 560; y += 2) {
    plat::DrawLine(d, 16, y, 208, y, PanelLine(base, y));
    plat::DrawLine(d, 560, y, 752, y, PanelLine(base, y));
  }
  plat::FillBox(d, 224, 80, 544, 576, kBlack);
  // The clock strip at the top of the centre.
  MakeFlameYasen(2, 17, 0, 30, 5);
  MakeFlameYasen(2, 14, 0, 16, 5);
  MakeFlameYasen(2, 31, 0, 33, 5);
  for (int y = 16; y <= 80; y += 2) {
    plat::DrawLine(d, 288, y, 480, y, PanelLine(base, 560));
    plat::DrawLine(d, 240, y, 256, y, kBlack);
    plat::DrawLine(d, 512, y, 528, y, kBlack);
  }
  GazouTensou(d, 288, 16, 64, 64, U.Chip[5], 64, 128, SRCPAINT);
  GazouTensou(d, 288, 16, 64, 64, U.Chip[5], 0, 128, SRCAND);
  if (!night) {
    plat::FillBox(d, 352, 52, 466, 62, kBlack);
    plat::DrawBox(d, 353, 51, 465, 61, kWhite);
  }
  for (int dx : {0, kMirrorX}) {
    BevelFrame(d, 35 + dx, 106, 188 + dx, 245);
    for (const Box& b : kMeterBevels) BevelFrame(d, b.x1 + dx, b.y1, b.x2 + dx, b.y2);
  }
  BevelFrame(d, 30, 360, 104, 408);
  BevelFrame(d, 661, 360, 735, 408);
  ArrowBoxes(d);
  for (int dx : {0, kMirrorX})
    for (const Box& b : kMeterBoxes) {
      plat::FillBox(d, b.x1 + dx, b.y1, b.x2 + dx, b.y2, kBlack);
      if (!night) plat::DrawBox(d, b.x1 + dx + 1, b.y1 + 1, b.x2 + dx - 1, b.y2 - 1, kWhite);
    }
  PutBusho();
}

}  // namespace

void YasenBase() {
  // A full redraw in the night keeps the night's colours.
  BuildBackground(Night());
}

void AsaYoruKirikaeEnsyutu() {
  KoukaOn(23);
  BuildBackground(Night());
  DrawSenjou(kBothSides);
  // The message area keeps what it shows: the centre of the screen goes into the background.
  GazouTensou(U.Display[2], 224, 96, 320, 480, U.Display[0], 224, 96);
}

}  // namespace velmora
