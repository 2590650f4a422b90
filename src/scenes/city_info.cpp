#include "scenes/city_info.h"

#include <cstddef>
#include <string>

#include "campaign/city_info.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "map/command_panel.h"
#include "map/map_text.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr plat::Pixel kPlate = plat::Rgb(30, 22, 20);
constexpr plat::Pixel kPlateEdge = plat::Rgb(160, 128, 80);
constexpr plat::Pixel kEmptyBox = plat::Rgb(70, 60, 56);
constexpr plat::Pixel kRestBox = plat::Rgb(96, 200, 120);
constexpr plat::Pixel kRatingBar = plat::Rgb(255, 208, 143);
// The free generals are known by their rank alone, in a muted tone.
constexpr plat::Pixel kUnknownName = plat::Rgb(143, 112, 111);
constexpr plat::Pixel kCityName = plat::Rgb(248, 128, 144);

// The window in cells, and its two plates in pixels.
constexpr int kWinX1 = 6, kWinY1 = 6, kWinX2 = 27, kWinY2 = 32;
// The list's plate takes in the page arrows' row, so a list of one page leaves no arrow behind.
constexpr int kListX1 = 120, kListY1 = 148, kListX2 = 216, kListY2 = 502;
constexpr int kCardX1 = 232, kCardY1 = 112, kCardX2 = 436, kCardY2 = 432;
// Names are centred on this column, one row of 32 pixels per list button.
constexpr int kNameCentreX = 166, kNameRowY = 128, kNameRowStep = 32;

// The card's pieces.
constexpr int kCardTextX = 244, kNameY = 120, kTitleY = 142;
constexpr int kFaceCellX = 15, kFaceCellY = 11;  // 96 x 112 from (240, 176)
constexpr int kFaceX1 = 240, kFaceY1 = 176, kFaceX2 = 336, kFaceY2 = 288;
constexpr int kRestColumnX = 354, kFumanColumnX = 394, kColumnW = 18;
constexpr int kColumnLabelY = 176, kBoxBottom = 288, kBoxStep = 12, kBoxH = 10;
constexpr int kRatingY = 300, kRatingStep = 24, kLetterX = 296, kBarX = 318;

plat::Surface& Work() { return U.Display[1]; }

bool FreeGeneralsShown() { return F.GameMode == kModeFreeGenerals; }

plat::Pixel StatusColour(int Bu1) {
  const int s = F.BuMibun[std::size_t(Bu1)];
  return s >= 1 && s <= 6 ? plat::Pixel(F.MibunColor[std::size_t(s)]) : kWhite;
}

void Plate(int x1, int y1, int x2, int y2) {
  plat::FillBox(Work(), x1, y1, x2, y2, kPlate);
  plat::DrawBox(Work(), x1, y1, x2, y2, kPlateEdge);
}

// Text with a black shadow one pixel down and right, so it reads on the plates and the hatching.
void Shadowed(int x, int y, int size, plat::Pixel colour, const std::string& text) {
  MojiByouga(Work(), x + 1, y + 1, size, true, kBlack, text);
  MojiByouga(Work(), x, y, size, true, colour, text);
}

void ButtonLabel(int n, const std::string& text) {
  const std::size_t i = std::size_t(n);
  const int cx = (U.ComX1[i] + U.ComX2[i]) / 2, cy = (U.ComY1[i] + U.ComY2[i]) / 2;
  MojiKage(Work(), cx - MapTextWidth(11, text) / 2, cy - 7, text);
}

// A column of six boxes from the bottom up, `filled` of them lit in the colour of their height.
template <typename Colour>
void BoxColumn(int x, int filled, Colour colourOf) {
  for (int k = 1; k <= 6; ++k) {
    const int top = kBoxBottom - k * kBoxStep;
    plat::FillBox(Work(), x, top, x + kColumnW, top + kBoxH, k <= filled ? colourOf(k) : kEmptyBox);
  }
}

// Discontent warms from amber to deep red as it nears the limit.
plat::Pixel FumanBoxColour(int k) { return plat::Rgb(240, 216 - 40 * (k - 1), 40); }

// The labels over the card's two columns of boxes.
void ColumnLabels() {
  Shadowed(kRestColumnX + 3, kColumnLabelY, 12, kWhite, "体");
  Shadowed(kRestColumnX + 3, kColumnLabelY + 14, 12, kWhite, "力");
  Shadowed(kFumanColumnX + 3, kColumnLabelY, 12, kWhite, "不");
  Shadowed(kFumanColumnX + 3, kColumnLabelY + 14, 12, kWhite, "満");
}

}  // namespace

void JouhouWaku(int kind) {
  F.AmiWakuFlg = true;
  MakeWindow(1, kWinX1, kWinY1, kWinX2, kWinY2, -1);
  F.AmiWakuFlg = false;

  Plate(kListX1, kListY1, kListX2, kListY2);
  Plate(kCardX1, kCardY1, kCardX2, kCardY2);
  if (IsToshi(F.SelTo)) {
    const std::string& city = F.ToshiName[F.SelTo];
    Shadowed(kNameCentreX - MapTextWidth(12, city) / 2, 124, 12, kCityName, city);
  }
  ColumnLabels();

  PutWCom(30);
  ButtonLabel(30, "閉じる");
  if (kind == kListFreeGenerals) {
    PutWCom(43);
    ButtonLabel(43, "現役");
  } else if (IsToshi(F.SelTo) && F.ZaiyaSuu[F.SelTo] != 0) {
    PutWCom(43);
    ButtonLabel(43, "在野");
  }
}

void BushoString() {
  plat::FillBox(Work(), kListX1 + 1, kListY1 + 1, kListX2 - 1, kListY2 - 1, kPlate);
  const bool free = FreeGeneralsShown();
  for (int i = 1; i <= PageRows(); ++i) {
    const int bu = F.ListBu[i];
    if (!IsBusho(bu)) continue;
    const std::string text = free ? HyoukaMoji(F.BuMibun[bu], 0) : F.BuName[bu];
    const plat::Pixel colour = free ? kUnknownName : StatusColour(bu);
    Shadowed(kNameCentreX - MapTextWidth(12, text) / 2, kNameRowY + kNameRowStep * i, 12, colour,
             text);
  }
  if (F.ListPageFlg == -1) {
    MojiKage(Work(), 138, 480, "≪");
    MojiKage(Work(), 186, 480, "≫");
  }
}

void BushoAbility(int Pos) {
  const bool free = FreeGeneralsShown();
  const int bu = ListBusho(free ? kListFreeGenerals : kListGenerals, Pos);
  plat::FillBox(Work(), kCardX1 + 1, kCardY1 + 1, kCardX2 - 1, kCardY2 - 1, kPlate);
  ColumnLabels();
  if (!IsBusho(bu)) return;

  const int mibun = F.BuMibun[bu];
  Shadowed(kCardTextX, kNameY, 13, kWhite, free ? "？" : F.BuName[bu] + " (" + F.BuYomi[bu] + ")");
  Shadowed(kCardTextX, kTitleY, 12, StatusColour(bu), HyoukaMoji(mibun, 0));

  // A free general is a stranger until he is found and employed: his face stays dark.
  if (free)
    plat::FillBox(Work(), kFaceX1, kFaceY1, kFaceX2, kFaceY2, kBlack);
  else
    KaoByouga(kFaceCellX, kFaceCellY, bu, 1, 1);

  BoxColumn(kRestColumnX, KyuyouBars(bu), [](int) { return kRestBox; });
  // A lord answers to nobody: his card has no discontent column at all.
  if (mibun != 1) BoxColumn(kFumanColumnX, FumanBars(bu), FumanBoxColour);

  static const char* const kLabels[] = {"将軍", "武勇", "軍師", "政才", "人徳"};
  const int ratings[] = {F.BuShogun[bu], F.BuBuyuu[bu], F.BuGunshi[bu], F.BuSeisai[bu],
                         F.BuJintoku[bu]};
  for (int r = 0; r < 5; ++r) {
    const int y = kRatingY + kRatingStep * r;
    const plat::Pixel labelColour =
        mibun >= 1 && mibun <= 6
            ? plat::Pixel(F.NouryokuColor[std::size_t(r + 1)][std::size_t(mibun)])
            : kWhite;
    Shadowed(kCardTextX, y, 12, labelColour, kLabels[r]);
    Shadowed(kLetterX, y, 12, kWhite, HyoukaMoji(ratings[r], 1));
    Shadowed(kBarX, y + 1, 11, kRatingBar, HyoukaMoji(ratings[r], 2));
  }
}

}  // namespace velmora
