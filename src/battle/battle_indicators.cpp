// The battle clock and the marks of confused or over-advanced units.
#include "battle/battle_indicators.h"

#include <cmath>
#include <string>

#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {
namespace {

using plat::Rgb;

// The clock hand's angle in degrees: it starts at 67 and turns 20 degrees with each slot of the
// day; the opening and the dawn show the morning.
int HandAngle(int phase) {
  if (phase >= 100 && phase <= 950 && phase % 50 == 0) return 67 + 20 * ((phase - 100) / 50);
  return 67;
}

}  // namespace

void TimeByouga() {
  if (F.YasenPhase >= 1000 && F.YasenPhase <= 1099) return;  // no clock at night
  plat::Surface& work = U.Display[1];
  GazouTensou(work, 256, 16, 256, 64, U.Display[2], 256, 16);
  // The old conversion divided by 180 / 3.14, not by 180 / pi; the hand keeps its angle.
  const double x = (HandAngle(F.YasenPhase) - 158) / 57.324840764331206;
  plat::DrawLine(work, 320, 48, 320 + int(RoundHalfEven(std::cos(x) * 20)),
                 48 + int(RoundHalfEven(std::sin(x) * 20)), 0, 2);
  MojiFuchi(work, 12, 354, 32, "残り" + std::to_string(F.NokoriNichi) + "日");
  plat::FillBox(work, 355, 53, 355 + int(RoundHalfEven(3.6 * F.NokoriNichi)), 59,
                Rgb(144, 208, 192));
}

void JoutaiByouga() {
  struct Place {
    bool attacker;
    int slot, x, y;
  };
  constexpr Place kPlaces[] = {
      {true, 2, 112, 320},  {true, 1, 128, 384},  {true, 3, 112, 448},
      {false, 3, 592, 320}, {false, 1, 576, 384}, {false, 2, 592, 448},
  };
  constexpr int kConfused = 2, kOverAdvanced = 3, kIcon = 24;
  for (const Place& p : kPlaces) {
    const int side = p.attacker ? F.KouKun : F.ShuKun;
    const int bu = F.ButaiBu[std::size_t(p.slot)][std::size_t(side)];
    if (bu <= 0 || bu > kBushoLast) continue;  // an empty slot shows nothing
    const int state = F.ButaiJoutai[std::size_t(bu)];
    if (state != kConfused && state != kOverAdvanced) continue;
    GazouTensou(U.Display[1], p.x, p.y, kIcon, kIcon, U.Chip[7], state == kConfused ? 160 : 128,
                160);
  }
}

}  // namespace velmora
