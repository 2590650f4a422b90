// The cities on the map: the marker in the owner's colour, the name, and the figures around it.
#include <string>
#include <string_view>

#include "draw/drawing.h"
#include "draw/ui.h"
#include "map/map_panel.h"
#include "map/map_text.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr plat::Pixel kBlue = plat::Rgb(0, 0, 255);
constexpr plat::Pixel kRed = plat::Rgb(208, 0, 0);

// Around a marker at (X, Y), 48 x 48: the scale at its left, the walls across its stone base,
// the name under it. The flag and the alliance mark stand above its right side.
constexpr int kNameDy = 46, kWallsDy = 31, kSlashDx = 24;
constexpr int kScaleDx = -10, kScaleDy = 14;
constexpr int kFigureSize = 9, kNameSize = 12;

// The name under a marker at (X, Y): light red while free generals stay in the city, dark red
// otherwise. The light red needs a dark ground to be read, the dark red a light one. Plain
// strokes at 16 pixels to the em: smaller or bold, the strokes of a dense character run together
// and its small closed shapes fill in (昌 read as 目); the one-pixel gaps between plain strokes
// take the halo's colour and stay open.
void CityName(plat::Surface& d, int X, int Y, std::string_view name, bool freeGenerals) {
  const plat::Pixel colour = freeGenerals ? plat::Rgb(255, 128, 128) : plat::Rgb(128, 0, 0);
  const plat::Pixel halo = freeGenerals ? plat::Rgb(64, 16, 16) : plat::Rgb(255, 248, 232);
  HaloTextCentred(d, X + 24, Y + kNameDy, kNameSize, colour, halo, name, false);
}

// The date box over the map's top-left corner.
constexpr int kDateY = 46;

void CityFigures(int c) {
  plat::Surface& d = U.Display[1];
  const int x = F.ToshiX[c], y = F.ToshiY[c];
  const bool fullScale = F.ToshiKibo[c] >= F.ToshiKiboMax[c];
  HaloText(d, x + kScaleDx, y + kScaleDy, kFigureSize, fullScale ? kBlue : kBlack, kWhite,
           std::to_string(F.ToshiKibo[c]));

  std::string walls = "-", wallsMax = "-";
  plat::Pixel wallsColour = kBlack, wallsMaxColour = kBlack;
  if (F.ToshiJouhouFlg[c] == 1) {
    walls = std::to_string(F.ToshiJouhekiHyouji[c]);
    wallsMax = std::to_string(F.ToshiJouhekiMaxHyouji[c]);
    if (F.ToshiJouheki[c] < F.ToshiJouhekiMax[c]) wallsColour = kRed;
    if (F.ToshiJouhekiMax[c] >= F.ToshiJouhekiGen[c]) wallsMaxColour = kBlue;
  }
  // Either side of the marker's "/".
  const int slash = x + kSlashDx;
  HaloText(d, slash - 3 - MapTextWidth(kFigureSize, walls), y + kWallsDy, kFigureSize,
           wallsColour, kWhite, walls);
  HaloText(d, slash + 5, y + kWallsDy, kFigureSize, wallsMaxColour, kWhite, wallsMax);
  ZaiyaToshiColor(c);
}

void DateBox() {
  plat::Surface& d = U.Display[1];
  GazouTensou(d, 40, 40, 80, 32, U.Display[2], 40, 40);
  const std::string year = std::to_string(F.Nen) + "年目";
  HaloText(d, 44, kDateY - 6, 10, kWhite, kBlack, year);
  // A two-digit month moves left so that "月" stays in its place.
  const int monthX = F.Tsuki >= 10 ? 76 : 84;
  HaloText(d, monthX, kDateY + 8, 12, kWhite, kBlack, std::to_string(F.Tsuki));
  HaloText(d, 96, kDateY + 8, 12, kWhite, kBlack, "月");
}

}  // namespace

void PutToshi(int PX, int PY, int To1) {
  const int owner = F.ToshiKun[std::size_t(To1)];
  plat::Surface& base = U.Display[2];
  GazouTensou(base, PX, PY, 48, 48, U.Chip[2], 0, 0, SRCPAINT);
  GazouTensou(base, PX, PY, 48, 48, U.Chip[2], 48 * (owner % 4), 48 * (owner / 4), SRCAND);
  // The name belongs to the background with the marker, so a map redrawn from it keeps every
  // name; ZaiyaToshiColor gives it the month's colour over the copy.
  CityName(base, PX, PY, F.ToshiName[std::size_t(To1)], false);
  HaloText(base, PX + kSlashDx - 2, PY + kWallsDy, kFigureSize, kBlack, kWhite, "/");
}

void ZaiyaToshiColor(int To1) {
  const std::size_t c = std::size_t(To1);
  CityName(U.Display[1], F.ToshiX[c], F.ToshiY[c], F.ToshiName[c], F.ZaiyaSuu[c] != 0);
}

void ToshiData() {
  for (int c = 1; c <= kToshiLast; ++c) CityFigures(c);
  DateBox();
}

}  // namespace velmora
