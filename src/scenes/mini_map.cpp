/*
 * Draws the small land map window. Roads are drawn first, then every city marker in its owner's
 * colour, then rings around the current lord's capital and the proposal's cities, so each layer
 * lies over the one before it. Last come three rows naming what the proposal concerns. Positions
 * are taken from the main map: each marker's middle is shifted to the land picture's origin and
 * divided by 2.3.
 */
#include "scenes/mini_map.h"

#include <string>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "scenes/name_colours.h"
#include "scenes/proposal_texts.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The small land picture stands here, at 1/2.3 of the 528-pixel map that starts at x 16.
constexpr int kLandX = 92, kLandY = 300, kLandW = 225, kLandH = 232;
constexpr double kScale = 2.3;
constexpr int kMapLeft = 16, kMapTop = 16;
// A city marker is 48 pixels on the map, 21 here.
constexpr int kMarker = 48, kMiniMarker = 21;

constexpr plat::Pixel kRoad = plat::Rgb(150, 110, 60);
constexpr plat::Pixel kSubjectMark = plat::Rgb(255, 64, 64);
constexpr plat::Pixel kCapitalMark = plat::Rgb(255, 224, 96);
constexpr plat::Pixel kNotApplying = plat::Rgb(143, 112, 111);
constexpr int kRowsX = 330;

// The middle of city c's marker on the small map.
int MiniX(int c) { return kLandX + int((F.ToshiX[c] + kMarker / 2 - kMapLeft) / kScale); }
// Like MiniX: a city at map y 200 gives 200 + 24 - 16 = 208, and 208 / 2.3 ≈ 90.4 truncates to 90,
// so it lands at 300 + 90 = 390.
int MiniY(int c) { return kLandY + int((F.ToshiY[c] + kMarker / 2 - kMapTop) / kScale); }

void Marker(plat::Surface& d, int c) {
  const int owner = F.ToshiKun[c];
  const int x = MiniX(c) - kMiniMarker / 2, y = MiniY(c) - kMiniMarker / 2;
  // The base cell (0,0) is painted first, then the owner's cell is ANDed over it. That cell is
  // column owner % 4 and row owner / 4, so owner 5 takes source (48,48). Both are shrunk from 48
  // to 21 pixels.
  plat::StretchBlit(d, x, y, kMiniMarker, kMiniMarker, U.Chip[2], 0, 0, kMarker, kMarker,
                    plat::Rop::Paint);
  plat::StretchBlit(d, x, y, kMiniMarker, kMiniMarker, U.Chip[2], kMarker * (owner % 4),
                    kMarker * (owner / 4), kMarker, kMarker, plat::Rop::And);
  // The city's size number sits in the marker's lower right corner.
  MojiByouga(d, x + kMiniMarker - 2, y + kMiniMarker - 8, 9, true, kBlack,
             std::to_string(F.ToshiKibo[c]));
}

void Ring(plat::Surface& d, int c, plat::Pixel colour) {
  // A non-city draws nothing, so passing 0 when NowKun is not a lord leaves no capital ring.
  if (!IsToshi(c)) return;
  // r is 10 + 2 = 12, so the box spans 24 pixels around the middle with a 2-pixel line.
  const int x = MiniX(c), y = MiniY(c), r = kMiniMarker / 2 + 2;
  plat::DrawBox(d, x - r, y - r, x + r, y + r, colour, 2);
}

// One of the three rows: its heading, then what it names, or a dimmed dash when the proposal
// names nothing of the kind.
void SubjectRow(plat::Surface& d, int y, std::string_view heading, const std::string& named) {
  MojiKage(d, kRowsX, y, heading);
  if (named.empty()) {
    MojiByouga(d, kRowsX + 16, y + 20, 11, true, kNotApplying, "------");
  } else {
    MojiKage(d, kRowsX + 16, y + 20, named);
  }
}

}  // namespace

std::vector<std::pair<int, int>> MiniRoads() {
  std::vector<std::pair<int, int>> roads;
  for (int c = 1; c <= kToshiLast; ++c)
    for (int slot = 0; slot <= 3; ++slot) {
      // Only a neighbour numbered above c is kept, so a road that both cities list is drawn once,
      // and 0 or out-of-range slots are skipped.
      const int n = F.ToshiRinsetsu[slot][c];
      if (n > c && n <= kToshiLast) roads.emplace_back(c, n);
    }
  return roads;
}

void MiniToshiHyouji() {
  plat::Surface& d = U.Display[1];
  MakeWindow(1, kMiniWindowX1, kMiniWindowY1, kMiniWindowX2, kMiniWindowY2, -1);
  GazouTensou(d, kLandX, kLandY, kLandW, kLandH, U.ChipW, 0, 0);
  plat::DrawBox(d, kLandX - 1, kLandY - 1, kLandX + kLandW, kLandY + kLandH, kBlack);
  MojiKage(d, kLandX, kLandY - 22, KoukaLabel(F.SingenNow));

  for (const auto& [a, b] : MiniRoads())
    plat::DrawLine(d, MiniX(a), MiniY(a), MiniX(b), MiniY(b), kRoad, 2);
  for (int c = 1; c <= kToshiLast; ++c) Marker(d, c);
  // The capital ring goes first, so on a city that is also a proposal subject the red ring covers
  // it.
  Ring(d, IsKunshu(F.NowKun) ? F.KunHonkyo[F.NowKun] : 0, kCapitalMark);
  for (int c : ProposalCities()) Ring(d, c, kSubjectMark);

  const ProposalSubjects s = SubjectsInHand();
  SubjectRow(d, 308, "対象君主", s.lords);
  SubjectRow(d, 368, "対象武将", s.general);
  SubjectRow(d, 428, "対象都市", s.city);
  // The walls line is written only when it has text.
  if (!s.walls.empty()) MojiKage(d, kRowsX, 470, s.walls);
}

}  // namespace velmora
