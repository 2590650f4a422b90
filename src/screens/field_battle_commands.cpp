// The player's commands in a field battle. By day he retreats, keeps his course or lets his
// commander choose a new order; at night he retreats or tries a night plan; he adopts or rejects
// his strategist's plan. Each answer restarts the battle clock, whose next step reads it.
#include "engine/machine.h"
#include "engine/sound.h"
#include "field/decisions.h"
#include "field/events.h"
#include "field/order_codes.h"
#include "screens/field_battle.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {

void ClickYasenCom() {
  const int me = F.MyKun;
  switch (F.SelCom) {
    case 201:
      KoukaOn(5);
      F.KoujouCom = kAnswerRetreat;
      break;
    case 202:
      if (F.YComFlg[2][1] == kCommandUnavailable) {
        KoukaOn(2);
        return;
      }
      KoukaOn(5);
      F.KoujouCom = kAnswerContinue;
      // Keeping a plan in preparation brings it one turn nearer.
      if (F.ZenMeirei[F.KoudouKun] == kOrderPlan) --F.KeiryakuJunbi[F.KoudouKun];
      break;
    case 203:
      KoukaOn(5);
      F.KoujouCom = kAnswerNewTactic;
      F.Meirei[me] = i16(KougekiAlgo());
      F.KeiryakuJunbi[me] = 0;
      break;
    case 204:
      KoukaOn(5);
      F.KoujouCom = kAnswerNightRetreat;
      break;
    case 205:
      KoukaOn(2);
      return;
    case 206:
      KoukaOn(5);
      F.KoujouCom = kAnswerNightPlan;
      YoruKougekiHouhou();
      break;
    case 219:
      KoukaOn(5);
      F.OidashiFlg[F.KoudouKun] = 0;
      F.KoujouCom = kAnswerPlanAdopted;
      F.Meirei[me] = kOrderPlan;
      F.NeraiIchi[me] = u8(F.SaiyouNerai);
      F.SaiyouNerai = 0;
      break;
    case 220:
      KoukaOn(6);
      F.OidashiFlg[F.KoudouKun] = 0;
      F.KoujouCom = kAnswerPlanRejected;
      F.KeiryakuJunbi[me] = 0;
      F.Keiryaku[me] = 0;
      F.SaiyouNerai = 0;
      break;
    case 226:
      HaisenShori();
      return;
    default:
      return;
  }
  F.WindowState = kWindowAnimating;
  SetInterval(YasenTimer, 500);
}

}  // namespace velmora
