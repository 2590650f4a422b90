#include "map/gold_counter.h"

#include "draw/drawing.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/map_text.h"
#include "state/form1.h"

namespace velmora {
namespace {

int Step(int amount) { return amount >= 1000 ? 10 : 1; }
int Repetitions(int amount) { return 1 + (amount - 1) / Step(amount); }

// The gold figure's corner of the economy box, restored from the background and written anew.
void RedrawGold() {
  MasuTensou(2, 1, 38, 18, 42, 19.5);
  PanelNumber(623, 295, F.KunKane[F.MyKun]);
  MasuTensou(1, 0, 38, 18, 42, 19.5);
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
