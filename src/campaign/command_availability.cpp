// Which main commands the player may give: each needs gold left after this month's policies.
#include "campaign/command_availability.h"

#include "state/form1.h"

namespace velmora {
namespace {

// A general fit to lead the army: he can command and is fully rested.
bool HasFitGeneral(int kun) {
  for (int i = 1; i <= F.KunBushoSuu[std::size_t(kun)]; ++i) {
    const int b = F.KunBusho[std::size_t(i)][std::size_t(kun)];
    if (F.BuShogun[std::size_t(b)] != 0 && F.BuKyuyou[std::size_t(b)] == 6) return true;
  }
  return false;
}

}  // namespace

void ComFukaCheck() {
  const int k = F.MyKun;
  if (k < 1 || k > kKunLast) return;
  const long spare = long(F.KunKane[std::size_t(k)]) - F.KunNaiseiHi[std::size_t(k)];
  const bool available[7] = {
      false,
      spare >= 100 && F.KunKougekiHei[std::size_t(k)] >= 1000 && HasFitGeneral(k),
      spare >= 300,
      F.KunBushoSuu[std::size_t(k)] > 1 && spare >= 100,
      F.KunToshiSuu[std::size_t(k)] > 1 && spare >= 1000,
      spare >= 300,
      spare >= 0,
  };
  for (int n = 1; n <= 6; ++n) F.ComOK[std::size_t(n)] = available[n] ? 1 : 0;
}

void AllFuka() {
  for (int n = 1; n <= 6; ++n) F.ComOK[std::size_t(n)] = 10;
}

}  // namespace velmora
