/*
 * Runs the player's gold down in equal steps, redrawing the panel figure after each;
 * KaneMinusTaken and KaneMinus share the step helpers, so the reported total matches what leaves.
 */
#include "map/gold_counter.h"

#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/map_text.h"
#include "state/form1.h"

namespace velmora {
namespace {

int Step(int amount) { return amount >= 1000 ? 10 : 1; }
// Steps needed to cover the amount, rounded up: 1005 gives step 10 and 1 + 1004/10 = 101, so 1010
// leaves.
int Repetitions(int amount) { return 1 + (amount - 1) / Step(amount); }

// The gold figure's place in the economy box, restored from the background and written anew.
void RedrawGold() {
  GazouTensou(U.Display[1], 592, 288, 96, 32, U.Display[2], 592, 288);
  PanelNumber(623, 295, F.KunKane[F.MyKun]);
  GazouTensou(U.Display[0], 592, 288, 96, 32, U.Display[1], 592, 288);
}

}  // namespace

int KaneMinusTaken(int amount) {
  if (amount <= 0) return 0;
  return Repetitions(amount) * Step(amount);
}

void KaneMinus(int amount) {
  if (amount <= 0) return;
  const int step = Step(amount);
  const int n = Repetitions(amount);
  for (int i = 1; i <= n; ++i) {
    F.KunKane[F.MyKun] -= step;
    RedrawGold();
    if (i % 50 == 0) {
      KoukaOn(step == 10 ? 33 : 4);
      Matsu(20);
    }
  }
}

}  // namespace velmora
