#include "screens/computer_turn.h"

#include "engine/machine.h"
#include "state/form1.h"

namespace velmora {

void Senryakuchuu() {
  for (F.SingenJun = 1; F.SingenJun <= 5; ++F.SingenJun) {
    ++F.SingenNo;
    if (F.SingenNo > F.SingenSuu) {
      SetInterval(SenryakuTimer, 1);
      break;
    }
    // A proposer is heard here (SingenCheck and the proposal's scene) once the generals'
    // proposals are built; until then none brings one.
  }
  // His own decisions (domestic policy, troops, one strategic step) join here with the
  // computer lords' rules.
  F.KunKane[F.NowKun] -= F.KunNaiseiHi[F.NowKun];
}

}  // namespace velmora
