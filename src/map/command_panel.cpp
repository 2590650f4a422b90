// Drawing of the command side of the panel: main command pictures, policy icons, troop digits,
// answer buttons, the command message box, and the marks of commands not available.
#include "map/command_panel.h"

#include <numeric>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "state/form1.h"

namespace velmora {
namespace {

// Main command n's picture on the command sheet: 戦争 同盟 工作 on the first row, 移動 登用 休養
// on the second.
void CommandPicture(int n, int& x, int& y) {
  x = 64 * ((n - 1) % 3);
  y = 64 + 64 * ((n - 1) / 3);
}

// Policy icons by level on the tile sheet: off, low, and high (which the level 2 shares).
void PolicyIcon(int level, int& x, int& y) {
  if (level == 0) {
    x = 128, y = 112;
  } else if (level == 1) {
    x = 152, y = 112;
  } else {
    x = 160, y = 144;
  }
}

constexpr int kDigitY = 144, kDigitW = 16, kDigitH = 24;
constexpr int kCrossX = 32, kCrossY = 0, kCrossSize = 24;

void Digit(int n, int d) {
  GazouTensou(U.Display[1], U.ComX1[std::size_t(n)], U.ComY1[std::size_t(n)], kDigitW, kDigitH,
              U.Chip[0], kDigitW * (d % 10), kDigitY);
}

// Half the light of every pixel of the rectangle: the look of a button that cannot be pressed.
void Dim(plat::Surface& s, int x1, int y1, int x2, int y2) {
  for (int y = y1; y < y2 && y < s.height(); ++y) {
    plat::Pixel* row = s.row(y);
    for (int x = x1; x < x2 && x < s.width(); ++x) row[x] = (row[x] >> 1) & 0x7F7F7F;
  }
}

}  // namespace

void PutCom() {
  for (int n = 1; n <= 6; ++n) {
    int sx = 0, sy = 0;
    CommandPicture(n, sx, sy);
    GazouTensou(U.Display[2], U.ComX1[std::size_t(n)], U.ComY1[std::size_t(n)], 64, 64, U.Chip[1],
                sx, sy);
  }
}

void PutNCom(int Kun1) {
  if (Kun1 < 1 || Kun1 > kKunLast) return;
  for (int policy = 1; policy <= 4; ++policy) {
    const std::size_t n = std::size_t(6 + policy);
    int sx = 0, sy = 0;
    PolicyIcon(F.KunNaisei[std::size_t(policy)][std::size_t(Kun1)], sx, sy);
    GazouTensou(U.Display[1], U.ComX1[n], U.ComY1[n], 24, 24, U.Chip[0], sx, sy);
  }
}

void PutGCom(int Kun1) {
  if (Kun1 < 1 || Kun1 > kKunLast) return;
  const std::size_t k = std::size_t(Kun1);
  Digit(11, F.KunKouManHyouji[k]);
  Digit(12, F.KunKouSenHyouji[k]);
  Digit(13, F.KunShuManHyouji[k]);
  Digit(14, F.KunShuSenHyouji[k]);
}

void PutWCom(int n) {
  plat::Surface& d = U.Display[1];
  const int x1 = U.ComX1[std::size_t(n)], y1 = U.ComY1[std::size_t(n)];
  const int x2 = U.ComX2[std::size_t(n)], y2 = U.ComY2[std::size_t(n)];
  // Lacquer with a gold bevel, like the frames around it.
  plat::FillBox(d, x1, y1, x2, y2, plat::Rgb(28, 20, 16));
  plat::FillBox(d, x1 + 2, y1 + 2, x2 - 2, y2 - 2, plat::Rgb(201, 162, 74));
  plat::FillBox(d, x1 + 3, y1 + 3, x2 - 3, y2 - 3, plat::Rgb(96, 30, 22));
  plat::FillBox(d, x1 + 4, y1 + 4, x2 - 4, y2 - 4, plat::Rgb(140, 42, 30));
  plat::DrawLine(d, x1 + 4, y1 + 4, x2 - 4, y1 + 4, plat::Rgb(176, 72, 54));
}

void ComMSWinbyouga() { MakeWindow(1, 35, 9, 46, 16, -1); }

void ComFuka() {
  plat::Surface& d = U.Display[1];
  const int closed = std::accumulate(F.ComOK.begin() + 1, F.ComOK.end(), 0);
  for (int n = 1; n <= 6; ++n) {
    if (closed < 10 && F.ComOK[std::size_t(n)] != 0) continue;
    // A closed panel is only dimmed: a cross says this command, not this turn.
    if (closed < 10) {
      CrossOutCommand(n);
    } else {
      const int x = U.ComX1[std::size_t(n)], y = U.ComY1[std::size_t(n)];
      Dim(d, x, y, x + 64, y + 64);
    }
  }
}

void CrossOutCommand(int n) {
  plat::Surface& d = U.Display[1];
  const int x = U.ComX1[std::size_t(n)], y = U.ComY1[std::size_t(n)];
  Dim(d, x, y, x + 64, y + 64);
  GazouTensou(d, x + 20, y + 20, kCrossSize, kCrossSize, U.Chip[0], kCrossX, kCrossY);
}

}  // namespace velmora
