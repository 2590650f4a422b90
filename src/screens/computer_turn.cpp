#include "screens/computer_turn.h"

#include "campaign/rival_policies.h"
#include "campaign/rival_strategy.h"
#include "engine/machine.h"
#include "screens/rival_offer.h"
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
  TakokuNaisei();
  TakokuHei();
  ShowRivalStep(TakokuSenryaku());
  F.KunKane[F.NowKun] -= F.KunNaiseiHi[F.NowKun];
}

}  // namespace velmora
