// The night, for now without its plans: it passes straight to dawn. The night battle replaces
// this file.
#include "field/clock.h"
#include "field/events.h"
#include "state/form1.h"

namespace velmora {

void NextYoruYS() {
  F.YasenPhase = 1100;
  KoushuKoutai();
}

void YoruKougekiHouhou() {}

}  // namespace velmora
