#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void ClearKunshuData(int Kun1) {
  if (!IsKunshu(Kun1)) return;
  const int k = Kun1;
  // KunBu stays so that the fallen lord can still be named; KunSeizon is the conquest's to end.
  F.KunHonkyo[k] = 0;
  F.KunMeisei[k] = 0;
  F.KunKane[k] = 0;
  F.KunNaiseiHi[k] = 0;
  F.KunKibo[k] = 0;
  F.KunKaihatsu[k] = 0;
  F.KunToshiSuu[k] = 0;
  for (auto& policy : F.KunNaisei) policy[k] = 0;
  F.KunSihai[k] = 0;
  F.KunBushoSuu[k] = 0;
  for (auto& position : F.KunBusho) position[k] = 0;
  F.KunKougekiHei[k] = 0;
  F.KunShubiHei[k] = 0;
  F.KunShubiHasuu[k] = 0;
  F.KunKunrenHei[k] = 0;
  F.KunHeiryoku[k] = 0;
  F.KunMokuhyou[k] = 0;
  F.KunGekibun[k] = 0;
  F.KunMokuhyouKotei[k] = 0;
  F.KunMokuhyouKun[k] = 0;
  F.KunSaijaku[k] = 0;
  F.KunSeikaku[k] = 0;
  F.KunSouHei[k] = 0;
  F.KunSouHeiK[k] = 0;
  F.KunKunren[k] = 0;
  F.KunKunrenMax[k] = 0;
  F.KunHeiMax[k] = 0;
  F.KunHeiMaxK[k] = 0;
  F.KunToushi[k] = 0;
  F.KunShogunRyoku[k] = 0;
  F.KunBuyuuGoukei[k] = 0;
  F.KunSeisaiGoukei[k] = 0;
  F.KunKouManHyouji[k] = 0;
  F.KunKouSenHyouji[k] = 0;
  F.KunShuManHyouji[k] = 0;
  F.KunShuSenHyouji[k] = 0;
  F.KunToshiHei[k] = 0;

  // Alliances are kept alike from both sides, so both halves go.
  for (int j = 1; j <= kKunLast; ++j) {
    F.Doumei[k][j] = F.Doumei[j][k] = 0;
    F.DoumeiKikan[k][j] = F.DoumeiKikan[j][k] = 0;
  }
}

}  // namespace velmora
