#include "field/clock.h"

#include "field/combat.h"
#include "field/duels.h"
#include "field/order_codes.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {

void KoushuKoutai() {
  const int side = F.KoudouKun;
  F.ZenMeirei[side] = F.Meirei[side];
  ++F.SenTurn;
  GrowEagerness(side);
  JikanWaridashi();
  // Each time of day is two slots; a day has passed when the morning comes round again.
  switch (F.YasenPhase) {
    case 100: case 400: case 700: case 1100:
      ++F.SenNichi;
      --F.NokoriNichi;
      break;
    default: break;
  }
}

void JikanWaridashi() {
  switch (F.YasenPhase) {
    case 100: case 150: case 400: case 450: case 700: case 750: case 1100: F.Jikoku = 6; break;
    case 200: case 250: case 500: case 550: case 800: case 850: F.Jikoku = 12; break;
    case 300: case 350: case 600: case 650: case 900: case 950: F.Jikoku = 18; break;
    case 1000: F.Jikoku = 24; break;
    default: break;
  }
}

void AsaYoruHensuu(int yoru) {
  const int sides[] = {F.KouKun, F.ShuKun};
  if (yoru == 1) {
    // The armies draw apart for the night and their leading units fall back into order.
    F.Hanare = 10;
    for (int side : sides) {
      for (int s = 1; s <= 3; ++s)
        if (const int bu = F.ButaiBu[s][side]; bu != 0) F.ButaiJoutai[bu] = 1;
      SJoutaiCheck(side);
    }
    return;
  }
  F.YasenPhase = 100;
  // The day's orders are forgotten overnight, but a plan still being prepared goes on.
  for (int side : sides) {
    if (F.Meirei[side] != kOrderPlan || F.KeiryakuJunbi[side] <= 0) F.Meirei[side] = kOrderNone;
    F.ZenMeirei[side] = F.Meirei[side];
  }
}

}  // namespace velmora
