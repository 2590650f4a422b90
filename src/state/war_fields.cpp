#include "state/war_fields.h"

#include "state/form1.h"
#include "state/scenario_load.h"

namespace velmora {

void ClearWarHensuu() {
  // Every field of the war now running goes back to "no war"; the campaign's own state is not
  // touched. The battle screens' fields join here as they are built.
  //
  // The attacker's army slots are emptied; the defender's are left to the return of the
  // generals after the war, which empties both sides' slots as it gives the generals back.
  for (int s = 0; s <= 9; ++s) F.ButaiBu[s][F.KouKun] = 0;
  // The battlefield's tiles the armies stood on go back, and its burnt forest grows again: the
  // city's fixed table holds no burning ground.
  ChikeiYomikomi(F.SelTo);
  F.KouKun = 0;
  F.ShuKun = 0;
  F.TekiKun = 0;
  F.JunbiKun = 0;
  F.SenKeitai = 0;
  F.NokoriNichi = 0;
  F.SenNichi = 0;
  F.SenTurn = 0;
  F.GoryuuFlg = false;
  F.ShutsugekiFlg = false;
  F.ShikiHikitsugi = 0;
  F.SentakuWaku = 0;
  F.WarikomiFlg = false;
  F.SentouJun = 0;
  F.SenKekka = 0;
  F.ShouriKun = F.HaibokuKun = 0;
  F.SinHonkyo = 0;
  F.HoryoNo = 0;
  F.HoryoKun = F.HoryoAiteKun = 0;
  F.GaitouSuu = 0;
  F.GaitouBu = {};
  F.GaitouSentaku = {};
  F.HokakuBu = {};
  // The field battle's clock, chart and scratch values.
  F.YasenPhase = F.YasenStep = 0;
  F.KoudouKun = F.AiteKun = F.HanashiteKun = 0;
  F.Jikoku = F.Hanare = F.YasenInterval = 0;
  F.KoujouCom = 0;
  F.EngunKekka = 0;
  F.KeiryakuZenmetsu = false;
  F.KeiryakuHyouji = F.ToppaFlg = 0;
  F.KoukaHyouji = 0;
  F.KoujouSaiKettei = 0;
  F.SaiyouNerai = 0;
  F.UchiteKun = F.HigaiKun = 0;
  F.HyoujiHei = {};
  F.JinkeiNo = {};
  F.JinSisha = F.SishaSuu = {};
  F.SenShuuryou = F.SenKekkaKae = 0;
  F.BubunCode = 0;
  // The siege's state; its wait table is fixed and stays.
  F.KoujouPhase = F.KoujouWait = 0;
  F.KoujouComMae = F.KankokuZumi = F.KoujouHoushin = F.KoujouWarikomi = 0;
  F.KoujouBGM = false;
  F.KoujouKou = {};
  F.KJcomOK = {};
  F.KoujouGrStep = F.KoujouGrKind = 0;
  F.ButaiJoutai = {};
  F.IkkiTairyoku = F.IkkiYoku = {};
  F.TokugiBu = F.TokugiAite = F.OmakeBu = 0;
  F.IkkiKun1 = F.IkkiIchi1 = F.IkkiKun2 = F.IkkiIchi2 = 0;
  F.IkkiKai = F.IkkiSei = 0;
  F.IkkiShouKun = F.IkkiShouIchi = F.IkkiHaiKun = F.IkkiHaiIchi = 0;
  F.IkkiUnmei = 0;
  F.YoruSakusen = {};
  for (int k = 0; k <= kKunLast; ++k) {
    F.ShutsuHei[k] = F.GoryuuHei[k] = F.RoujouHei[k] = F.SenHeiKei[k] = 0;
    F.Yumiya[k] = F.SenKunren[k] = 0;
    F.ButaiSuu[k] = F.SenKyori[k] = 0;
    F.Shiki[k] = F.Kunren[k] = F.Hirou[k] = 0;
    F.ShikiMeter[k] = F.KunrenMeter[k] = F.HirouMeter[k] = 0;
    F.ButaiShogun[k] = F.ButaiBuyuu[k] = 0;
    F.Keiryaku[k] = 0;
    F.EngunKun[k] = F.EngunBu[k] = F.EngunTouchaku[k] = F.EngunTettai[k] = F.EngunJoutai[k] = 0;
    F.Higai[k] = F.HigaiNichi[k] = F.HigaiKei[k] = 0;
    F.KeiryakuEE[k] = 0;
    F.ShikiGen[k] = 0;
    F.GamenHei[k] = 0;
    F.HoryoHei[k] = F.FushouKei[k] = F.SishaKei[k] = 0;
    F.HokakuSuu[k] = 0;
    F.Jin[k] = F.JinMax[k] = F.Chikei[k] = 0;
    F.Meirei[k] = F.ZenMeirei[k] = 0;
    F.IdouSaki[k] = 0;
    F.KonranSuu[k] = F.TosshutsuSuu[k] = F.YowaIchi[k] = 0;
    F.NeraiIchi[k] = 0;
    F.HeiTaiSuu[k] = F.KeiryakuJunbi[k] = 0;
    F.OidashiFlg[k] = 0;
    F.HeiMan[k] = F.HeiSen[k] = F.HeiHasuu[k] = 0;
    F.HeiKomaSuu[k] = 0;
  }
}

}  // namespace velmora
