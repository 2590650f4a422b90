// The lords' flags at their capitals and the marks of their alliances.
#include "draw/drawing.h"
#include "draw/ui.h"
#include "map/map_panel.h"
#include "state/form1.h"

namespace velmora {
namespace {

// The alliance mark stands above the left of the marker, clear of the figures around it, so
// that it can be taken away again by restoring the background.
constexpr int kMarkDx = 10, kMarkDy = -16, kMarkSize = 24;
constexpr int kFlagDx = 34, kFlagDy = -10;
// The alliance mark changes in its last three months so the player sees it ending.
constexpr int kEndingMonths = 3;

bool CapitalOf(int kun, int& city) {
  city = F.KunHonkyo[std::size_t(kun)];
  return F.KunSeizon[std::size_t(kun)] == 1 && city >= 1 && city <= kToshiLast;
}

void MarkSpot(int city, int& x, int& y) {
  x = F.ToshiX[std::size_t(city)] + kMarkDx;
  y = F.ToshiY[std::size_t(city)] + kMarkDy;
}

}  // namespace

void FlagPlace(int kun, int& x, int& y) {
  x = kun <= 7 ? 16 * kun : 16 * kun - 128;
  y = kun <= 7 ? 64 : 96;
}

void FlagSpot(int kun, int& x, int& y) {
  const int city = F.KunHonkyo[std::size_t(kun)];
  x = F.ToshiX[std::size_t(city)] + kFlagDx;
  y = F.ToshiY[std::size_t(city)] + kFlagDy;
}

void PutHata(int Kun1, int DNo) {
  plat::Surface& d = U.Display[std::size_t(DNo)];
  // Marks of an earlier lord's allies go first: only this lord's allies carry one now.
  if (DNo != 2) {
    for (int k = 1; k <= kKunLast; ++k) {
      int city = 0, x = 0, y = 0;
      if (!CapitalOf(k, city)) continue;
      MarkSpot(city, x, y);
      GazouTensou(d, x, y, kMarkSize, kMarkSize, U.Display[2], x, y);
    }
  }
  for (int k = 1; k <= kKunLast; ++k) {
    int city = 0, x = 0, y = 0, fx = 0, fy = 0;
    if (!CapitalOf(k, city)) continue;
    FlagSpot(k, x, y);
    FlagPlace(k, fx, fy);
    // Every flag has the same outline: one silhouette lets the map show through around all.
    GazouTensou(d, x, y, 16, 32, U.Chip[0], kFlagMaskX, kFlagMaskY, SRCPAINT);
    GazouTensou(d, x, y, 16, 32, U.Chip[0], fx, fy, SRCAND);
  }
  if (Kun1 < 1 || Kun1 > kKunLast) return;
  for (int k = 1; k <= kKunLast; ++k) {
    int city = 0, x = 0, y = 0;
    if (k == Kun1 || F.Doumei[std::size_t(Kun1)][std::size_t(k)] != 1 || !CapitalOf(k, city))
      continue;
    MarkSpot(city, x, y);
    const bool ending = F.DoumeiKikan[std::size_t(Kun1)][std::size_t(k)] <= kEndingMonths;
    GazouTensou(d, x, y, kMarkSize, kMarkSize, U.Chip[0], ending ? kHeartEndingX : kHeartX,
                ending ? kHeartEndingY : kHeartY);
  }
}

void ClearDoumeiBata() {
  // Only the mark goes; the flag beside it stays. The mark stands clear of everything else, so
  // the background under it is the map itself.
  int city = 0, x = 0, y = 0;
  if (F.SelKun < 1 || F.SelKun > kKunLast || !CapitalOf(F.SelKun, city)) return;
  MarkSpot(city, x, y);
  GazouTensou(U.Display[1], x, y, kMarkSize, kMarkSize, U.Display[2], x, y);
  GazouTensou(U.Display[0], x, y, kMarkSize, kMarkSize, U.Display[1], x, y);
}

}  // namespace velmora
