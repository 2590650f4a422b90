// The night, for now without its plans: it passes straight to dawn. The night battle replaces
// this file.
#include "field/night.h"

#include "field/clock.h"
#include "state/form1.h"

namespace velmora {

void NextYoruYS() {
  F.YasenPhase = 1100;
  KoushuKoutai();
}

void YoruKougekiHouhou() {}
void YoruShori() {}
void YoruMeireiJikkou(int, int) {}
int YoruAttack(int, int) { return 0; }

}  // namespace velmora
