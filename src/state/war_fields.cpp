#include "state/war_fields.h"

#include "state/form1.h"

namespace velmora {

void ClearWarHensuu() {
  // Every field of the war now running goes back to "no war"; the campaign's own state is not
  // touched. The battle screens' fields join here as they are built.
  F.KouKun = 0;
  F.ShuKun = 0;
  F.TekiKun = 0;
  F.JunbiKun = 0;
  F.SenKeitai = 0;
  F.NokoriNichi = 0;
  F.ShutsugekiFlg = false;
  F.ShikiHikitsugi = 0;
  F.SentakuWaku = 0;
  for (int k = 0; k <= kKunLast; ++k) {
    F.ShutsuHei[k] = 0;
    F.Shiki[k] = F.Kunren[k] = F.Hirou[k] = 0;
    F.ShikiMeter[k] = F.KunrenMeter[k] = F.HirouMeter[k] = 0;
    F.ButaiShogun[k] = F.ButaiBuyuu[k] = 0;
    F.Keiryaku[k] = 0;
  }
}

}  // namespace velmora
