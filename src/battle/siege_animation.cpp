// The sixteen frames of a siege day's action: the ring turning round the emblem, the gate as it
// now stands, the action's own sprites (ladders and climbers, the crowd at the gate, or the
// encircling line), and for an assault the wall's defenders, their arrows and the attackers'
// front row.
#include <cmath>

#include "battle/siege_pieces.h"
#include "battle/siege_screen.h"
#include "battle/siege_view.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "siege/siege_actions.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {
namespace {

using namespace siege_tables;

constexpr int kArrowSlots = 21;
// An arrow falls 8 pixels a frame and is gone once it passes the attackers' front row.
constexpr int kArrowStep = 8, kArrowGround = 416;
// Where a loosed arrow starts, under its archer.
constexpr int kArrowStartY = 216;

plat::Surface& Work() { return U.Display[1]; }

// A masked sprite of Chip(5): its silhouette at (silX, silY), its picture at (sx, sy).
void Sprite5(int x, int y, int w, int h, int sx, int sy, int silX, int silY) {
  GazouTensou(Work(), x, y, w, h, U.Chip[5], silX, silY, SRCPAINT);
  GazouTensou(Work(), x, y, w, h, U.Chip[5], sx, sy, SRCAND);
}

// A whole random number 0..n-1.
int Roll(int n) { return Rng().Between1And(n) - 1; }

// Eight beads turning round the emblem, 6 degrees a frame.
void Ring(int f) {
  for (int k = 0; k <= 7; ++k) {
    // The old game's own degrees-to-radians divisor, kept so the beads sit where they did.
    const double a = (6 * f + 45 * k - 90) / 57.324840764331206;
    Sprite5(316 + int(RoundHalfEven(16 * std::cos(a))), 44 + int(RoundHalfEven(16 * std::sin(a))),
            8, 8, 48, 72, 48, 104);
  }
}

void Arrow(int x, int y) { Sprite5(x, y, 32, 32, 128, 0, 128, 32); }

// The wall's ten defenders; the archers among them draw, hold and loose an arrow each action.
void WallDefenders(int f) {
  for (int i = 0; i <= 9; ++i) {
    const int x = 224 + 32 * i;
    const bool archer = SV.SiroYumiFlg[std::size_t(i)] != 0;
    const int sx = kSiroHeiKoma[archer ? 1 : 0][std::size_t(f)];
    Sprite5(x, 192, 32, 32, sx, 0, sx, 32);
    if (!archer) continue;
    if (f >= 4 && f <= 7) Arrow(x, 160);
    // An arrow still falling from the last action keeps its slot: the archer waits.
    if (f == 8 && SV.YaX[std::size_t(i)] == 0) {
      SV.YaX[std::size_t(i)] = i16(x);
      SV.YaY[std::size_t(i)] = kArrowStartY;
    }
  }
}

void FallingArrows() {
  for (int s = 0; s < kArrowSlots; ++s) {
    if (SV.YaX[std::size_t(s)] == 0) continue;
    SV.YaY[std::size_t(s)] = i16(SV.YaY[std::size_t(s)] + kArrowStep);
    if (SV.YaY[std::size_t(s)] > kArrowGround) {
      SV.YaX[std::size_t(s)] = 0;
      continue;
    }
    Arrow(SV.YaX[std::size_t(s)], SV.YaY[std::size_t(s)]);
  }
}

// The attackers' front row below the wall, a line for the assault, a wedge before the gate.
void FrontRow(int kind, int f) {
  const int dy = kZenretsuDy[std::size_t(f)];
  auto soldier = [&](int x, int y) { Sprite5(x, y + dy, 32, 32 - dy, 160, 0, 160, 32); };
  if (kind == kSiegeForce) {
    for (int i = 0; i <= 9; ++i) soldier(224 + 32 * i, 416);
    return;
  }
  for (int i = 0; i <= 4; ++i) soldier(304 + 32 * i, 416);
  for (int i = 0; i <= 3; ++i) soldier(320 + 32 * i, 432);
  for (int i = 0; i <= 2; ++i) soldier(336 + 32 * i, 448);
}

}  // namespace

void KojoKakinaosi() {
  const int kind = F.KoujouGrKind;
  if (kind < kSiegeForce || kind > kSiegeStarve) return;
  JoumonBase();
  SV.SiroYumiFlg.fill(0);
  // Six draws, so one to six archers.
  for (int n = 0; n < 6; ++n) SV.SiroYumiFlg[std::size_t(Roll(10))] = 1;
  for (int i = 0; i <= 15; ++i) {
    SV.JoumonHeiX[std::size_t(i)] = u8(Roll(100));
    SV.JoumonHeiY[std::size_t(i)] = u8(Roll(100));
  }
  for (int f = 0; f < kFrames; ++f) {
    SV.KoujouGrFrame = u8(f);
    GazouTensou(Work(), 224, 160, 320, 344, U.Display[2], 224, 160);
    GazouTensou(Work(), 256, 16, 256, 64, U.Display[2], 256, 16);
    Ring(f);
    DrawDayGauge();
    GazouTensou(U.Display[0], 256, 16, 256, 64, Work(), 256, 16);
    PutJoumon();
    if (kind == kSiegeForce) GrKougeki();
    else if (kind == kSiegeGate) GrJoumon();
    else GrHyourou();
    // Starving a city is waiting: nobody stands on the wall to shoot at.
    if (kind != kSiegeStarve) {
      WallDefenders(f);
      FallingArrows();
      FrontRow(kind, f);
    }
    GazouTensou(U.Display[0], 224, 160, 320, 336, Work(), 224, 160);
    Matsu(20);
  }
}

void GrKougeki() {
  const int f = SV.KoujouGrFrame;
  for (int x : {224, 288, 448, 512}) {
    GazouTensou(Work(), x, 224, 32, 32, U.Chip[5], 96, 0);
    for (int k = 1; k <= 6; ++k) GazouTensou(Work(), x, 224 + 32 * k, 32, 32, U.Chip[5], 96, 32);
  }
  const int sx = kHashigoKoma[std::size_t(f)];
  for (int i = 0; i <= 11; ++i) {
    u8& y = SV.HashigoY[std::size_t(i)];
    Sprite5(kHashigoX[std::size_t(i)], y + 208, 32, 32, sx, 64, sx, 96);
    // Each climbs at his own pace; one who reaches the top starts again from the foot.
    const int next = y - Roll(8);
    y = u8(next < 10 ? kHashigoFoot : next);
  }
}

void GrJoumon() {
  const int sx = kJoumonKoma[std::size_t(SV.KoujouGrFrame)];
  // The gate attackers are 16 pixels wide: the emblem's ring bead shares their second cell.
  for (int i = 0; i <= 15; ++i)
    Sprite5(316 + SV.JoumonHeiX[std::size_t(i)], 344 + SV.JoumonHeiY[std::size_t(i)], 16, 32, sx,
            64, sx, 96);
}

void GrHyourou() {
  for (int i = 0; i <= 9; ++i) Sprite5(224 + 32 * i, 448, 32, 32, 128, 128, 160, 128);
  for (int i = 0; i <= 8; ++i) Sprite5(240 + 32 * i, 456, 32, 32, 128, 128, 160, 128);
}

}  // namespace velmora
