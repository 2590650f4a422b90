// The night. Its steps: the player is asked (1) whether he stays or slips away; if he stays his
// commander announces the plan (10), the enemy's commander his (20) and the night is fought, the
// formation chart follows (30) and the end check hands over to the dawn or to the end chain.
// The player never names the plan: each commander chooses by his tactic type, and the one who
// reads the other's intent best chooses knowing it.
#include "field/night.h"

#include "field/army.h"
#include "field/battle_end.h"
#include "field/chance.h"
#include "field/clock.h"
#include "field/combat.h"
#include "field/order_codes.h"
#include "field/steps.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"

namespace velmora {
namespace {

enum Plan : u8 { kNoPlan = 0, kRaid = 1, kGuard = 2, kRest = 3, kFeast = 4 };

int TacticType(int side) { return F.BuSenpou[TaishouOf(side)]; }

// How well a commander of each tactic type sees through the enemy in the dark.
int InsightBonus(int tactic) {
  switch (tactic) {
    case 1: return 1;
    case 2: return 5;
    case 3: return 2;
    case 4: return 3;
    case 6: return 1;
    default: return 0;
  }
}

int Insight(int side) { return 2 * F.BuShogun[TaishouOf(side)] + InsightBonus(TacticType(side)); }

// The side that is read chooses by its commander's temper alone (`draw` is 1..100).
u8 PlanOfTheRead(int R, int draw) {
  const int tired = F.Hirou[R];
  switch (TacticType(R)) {
    case 1: case 3: return tired > 50 ? kRest : kGuard;
    case 2:
      if (tired <= 50) return kRest;
      return draw > 50 ? kGuard : kRaid;
    case 4: return tired > 25 ? kGuard : kRaid;
    case 5: return kFeast;
    case 6: return tired <= 50 ? kRaid : kFeast;
    default: return F.YoruSakusen[R];
  }
}

// The side that reads answers the other's plan: it waits for a raid, feasts behind a guarded
// enemy, and falls on an enemy who rests or feasts unless its own men are too worn; the bold
// tactic types (4, 6) raid however tired, up to the point where no one can.
u8 PlanOfTheReader(int W, int enemyPlan) {
  const int tired = F.Hirou[W];
  switch (enemyPlan) {
    case kRaid: return kGuard;
    case kGuard: return kFeast;
    case kRest: case kFeast: {
      const int threshold = enemyPlan == kRest ? 30 : 50;
      const int tactic = TacticType(W);
      if (tired >= 80) return kFeast;
      if (tired >= threshold && tactic != 4 && tactic != 6) return kFeast;
      return kRaid;
    }
    default: return F.YoruSakusen[W];
  }
}

// The men rest: a quarter of the fatigue stays, but at least 20 goes.
void Rest(int A) {
  int r = int(Floor(double(F.Hirou[A]) / 4 * 3));
  if (r < 20) r = 20;
  F.Hirou[A] = i16(F.Hirou[A] > r ? F.Hirou[A] - r : 0);
}

bool Show(int step) {
  F.YasenStep = i16(step);
  return false;
}

// Hands a decided night to the day's end chain.
void EndChain() {
  F.YasenStep = 200;
  NextYS();
}

}  // namespace

void NextYoruYS() {
  // The end chain is the day's own.
  if (F.YasenStep >= 200) {
    NextYS();
    return;
  }
  switch (F.YasenStep) {
    case 0:
      // The night is the player's to decide: his commander asks, and the enemy answers.
      F.KoudouKun = F.MyKun;
      F.AiteKun = F.TekiKun;
      Show(1);
      return;
    case 1:
      if (F.KoujouCom == kAnswerNightRetreat) {
        F.SenKekka = u8(Taikyaku(F.MyKun));
        EndChain();
      } else if (F.KoujouCom == kAnswerNightPlan) {
        Show(10);
      }
      // Any other answer is none yet: the question stands.
      return;
    case 10: Show(20); return;
    case 20: Show(30); return;
    case 30:
      F.SenKekka = u8(ZenmetsuCheck());
      if (F.SenKekka != 0) {
        EndChain();
        return;
      }
      F.YasenPhase = 1100;
      F.YasenStep = 0;
      KoushuKoutai();
      return;
    default: return;
  }
}

void YoruKougekiHouhou() {
  const int P = F.MyKun, E = F.TekiKun;
  const int e = Insight(P);
  const bool playerReads = Chance(e, e + Insight(E));
  const int draw = Rng().Between1And(100);
  const int W = playerReads ? P : E;
  const int R = playerReads ? E : P;
  F.YoruSakusen[R] = PlanOfTheRead(R, draw);
  F.YoruSakusen[W] = PlanOfTheReader(W, F.YoruSakusen[R]);
}

void YoruShori() {
  const int P = F.MyKun, E = F.TekiKun;
  // The night's losses are its own: nothing of the day is left to apply with them.
  F.Higai[P] = F.Higai[E] = 0;
  YoruMeireiJikkou(P, E);
  YoruMeireiJikkou(E, P);
  HensuuHosei("shiki");
  HensuuHosei("hirou");
}

void YoruMeireiJikkou(int A, int B) {
  switch (F.YoruSakusen[A]) {
    case kRaid: {
      // A raid only tells on a camp that is off its guard.
      const int times = F.YoruSakusen[B] == kFeast ? 4 : F.YoruSakusen[B] == kRest ? 2 : 0;
      F.Higai[B] = i32(YoruAttack(A, B)) * times;
      // Fatigue is a meter of six levels at most, by night as by day.
      F.Hirou[A] = i16(F.Hirou[A] + 5 > 100 ? 100 : F.Hirou[A] + 5);
      break;
    }
    case kGuard:
      // The raiders run into a camp that waits for them.
      if (F.YoruSakusen[B] == kRaid) F.Higai[B] = YoruAttack(A, B);
      break;
    case kRest: Rest(A); break;
    case kFeast:
      Rest(A);
      F.Shiki[A] = i16(F.Shiki[A] + 20 > 100 ? 100 : F.Shiki[A] + 20);
      break;
    default: break;
  }
}

int YoruAttack(int A, int B) {
  // The base blow is reckoned in the old whole-number width; the factors in double.
  const i16 p = i16((F.ButaiShogun[A] - F.HirouMeter[A] + 6) * 10);
  const int c = MoraleFactor(F.ShikiMeter[A]);
  const int d = FormationFactor(F.Jin[B]);
  return int(RoundHalfEven(double(p) * c / 10 * d / 10));
}

}  // namespace velmora
