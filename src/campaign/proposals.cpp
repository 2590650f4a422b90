#include "campaign/proposals.h"

#include <array>

#include "campaign/discontent.h"
#include "campaign/proposals_handlers.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

using namespace singen;

// The handler of each proposal, by its number.
constexpr std::array<Handler, kSingenKinds + 1> kHandlers = {
    nullptr,
    Hikinuki,          // 1
    JouhekiHakai,      // 2
    DoumeiHaki,        // 3
    Rikan,             // 4
    Ryuugen,           // 5
    Ansatsu,           // 6
    TochiZouka,        // 7
    JouhekiKyouka,     // 8
    BushoSuisen,       // 9
    FumanTeika,        // 10
    ShihaiSeisai,      // 11
    HeisuuZouka,       // 12
    KunrenJoushou,     // 13
    MeiseiJoushou,     // 14
    ShihaiBuyuu,       // 15
    Enkai,             // 16
    DoumeiTeiketsu,    // 17
    NikoKyoushoku,     // 18
    Nisetegami,        // 19
    ZenkokuJouhou,     // 20
    ZaiyaKesshuu,      // 21
    Gekibun,           // 22
    HonkyoIdou,        // 23
    KesshitaiHei,      // 24
    KesshitaiJouheki,  // 25
    KesshitaiKane,     // 26
    KesshitaiKaihatsu, // 27
    Irekawari123,      // 28
    Irekawari18,       // 29
    KinEnjo,           // 30
    HeiEnjo,           // 31
    KaihatsuJoushou,   // 32
    Shikkyaku,         // 33
    UnshuuMikan,       // 34
    Iminzoku,          // 35
    Junkou,            // 36
    KyuudenZouei,      // 37
    KanuSuisen,        // 38
    KanuHikinuki,      // 39
    ChouhiSuisen,      // 40
    ChouhiHikinuki,    // 41
    KyuuyouKaifuku,    // 42
    IsseiGeya,         // 43
};

bool IsSingen(int p) { return p >= 1 && p <= kSingenKinds; }

constexpr int kOuRui = 89;  // Wang Lei, who would rather die than see his advice ignored

}  // namespace

int SingenCheck() {
  const int L = F.NowKun;
  F.SingenNow = 0;
  if (!IsKunshu(L) || F.SingenNo < 1 || F.SingenNo > 5) return 0;
  const int g = F.SingenBusho[F.SingenNo];
  F.SingenBu = u8(g);
  if (!IsBusho(g)) return 0;

  const int p = F.BuSingen[Rng().Between1And(20)][g];
  if (!IsSingen(p)) return 0;
  F.Kahi = 1;
  SingenJikkou(p, 0);
  if (F.Kahi == 0) return 0;
  if (F.KunKane[L] < F.SingenHi[p]) return 0;
  if (L != F.MyKun && SingenSaiyou(p) == 0) {
    SingenFuman(1, g);
    return 0;
  }
  SakasaCheck();
  F.SingenNow = i16(p);
  return p;
}

SingenKekka SingenJikkou(int p, int phase) {
  SingenKekka kekka;
  if (phase == 0) {
    // Subjects of an earlier proposal must never show in this one's speech or small map.
    F.SelKun = F.SelKun2 = F.SelBu = F.SelTo = F.SelTo2 = 0;
    F.Kahi = 1;
  }
  if (!IsSingen(p) || !IsKunshu(F.NowKun) || (phase != 0 && phase != 1)) {
    if (phase == 0) F.Kahi = 0;
    kekka.succeeded = false;
    return kekka;
  }
  kHandlers[std::size_t(p)](phase, kekka);
  return kekka;
}

int SingenSaiyou(int p) {
  const int L = F.NowKun;
  if (!IsKunshu(L) || !IsSingen(p)) return 0;
  const long long C = F.KunToshiSuu[L], G = F.KunKane[L];
  // Early spring and high summer, before the taxes come in, a lord counts his gold as double.
  const bool lean = F.Tsuki == 1 || F.Tsuki == 2 || F.Tsuki == 7 || F.Tsuki == 8;
  const long long high = lean ? 3000 * C : 6000 * C;
  const long long low = lean ? 600 * C : 1200 * C;
  const bool small = C <= 6;
  bool adopted = false;
  switch (p) {
    case 2: case 3: adopted = G >= low + 300; break;
    case 4: case 5: case 6: adopted = G >= low; break;
    case 7:
      adopted = G >= high + 500 || (G >= low + 500 && F.KunSouHeiK[L] == F.KunKibo[L]);
      break;
    case 8: adopted = G >= high + 500; break;
    case 11: case 15: adopted = !(small && (G <= low || F.KunSihai[L] >= 70)); break;
    case 12:
      // Troops at two fifths of the land's ceiling are enough for a small lord.
      adopted = !(small && (G <= low || 10LL * F.KunSouHeiK[L] >= 4LL * F.KunKibo[L]));
      break;
    case 13: adopted = !(small && (G <= low || F.KunKunren[L] >= 70)); break;
    case 17: adopted = Rng().Between1And(10) <= 3; break;
    case 18: case 22: adopted = G >= high + 300; break;
    case 30:
      adopted = G >= high + 1000 || (G >= low + 1000 && F.KunKane[F.SelKun] < 2000);
      break;
    case 38: case 39: case 40: case 41: adopted = G >= F.SingenHi[p]; break;
    default: adopted = G >= 300 * C; break;
  }
  return adopted ? 1 : 0;
}

void SingenHiShiharai(int p) {
  const int L = F.NowKun;
  if (!IsKunshu(L) || !IsSingen(p) || L == F.MyKun) return;
  F.KunKane[L] -= F.SingenHi[p];
}

void SakasaCheck() {
  // Wang Lei's advice to the player is sometimes so pressing that he hangs upside down from the
  // city gate to deliver it; to reject it then costs his life.
  if (F.SingenBu != kOuRui || F.NowKun != F.MyKun) return;
  if (Rng().Between1And(100) <= 50) F.SakasaFlg = true;
}

void OuruiJoseki() {
  const int P = F.MyKun;
  if (!IsKunshu(P)) return;
  for (int i = 2; i <= KunBushoCount(P); ++i) {
    if (F.KunBusho[i][P] != kOuRui) continue;
    RemoveKunBushoAt(F, P, i);
    break;
  }
  CountData(P);
  SortBusho(P);
}

}  // namespace velmora
