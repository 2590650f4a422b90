#include "engine/pacing.h"

#include "engine/machine.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {

void Matsu(int Ms) {
  // The loop waits on the clock without running any other handler, and without spinning.
  if (M().loop) M().loop->Pause(Ms);
}

int KetteiNextInterval() {
  const int a = Rng().Between1And(10);
  F.Ransuu = 50 * a + 250;
  return F.Ransuu;
}

}  // namespace velmora
