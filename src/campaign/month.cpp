#include "campaign/month.h"

#include <algorithm>

#include "campaign/discontent.h"
#include "campaign/economy.h"
#include "campaign/personnel.h"
#include "campaign/targets.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

bool InTheGame(int k) { return F.KunBushoSuu[k] != 0 && F.KunSeizon[k] == 1; }

// Alliances of lord i run down by a month; one that reaches 0 ends. Each lord counts down his
// own side of a pair, so both sides end in the same month.
void AlliancesRunDown(int i) {
  for (int j = 1; j <= kKunLast; ++j) {
    F.DoumeiKikan[j][i] = i16(F.DoumeiKikan[j][i] - 1);
    if (F.DoumeiKikan[j][i] <= 0) {
      F.Doumei[j][i] = 0;
      F.DoumeiKikan[j][i] = 0;
    }
  }
}

// A lord of little virtue lets his control slip now and then.
void ControlDecays(int i) {
  const int chance = F.BuJintoku[F.KunBu[i]] + 1;
  if (Rng().Between1And(chance) == 1) F.KunSihai[i] = i16(std::max(F.KunSihai[i] - 1, 0));
}

}  // namespace

void ChangeTurn() {
  int filled = 0;
  for (int k = 1; k <= kKunLast && filled < kKunLast; ++k)
    if (InTheGame(k)) F.TurnJun[++filled] = u8(k);
  // The count is lowered by whoever destroys a lord; the shuffle trusts it, and never reaches
  // past the order's own size.
  const int count = std::clamp(int(F.TurnSuu), 0, kKunLast);
  for (int i = 1; i <= count; ++i) {
    const int r = Rng().Between1And(count);
    std::swap(F.TurnJun[i], F.TurnJun[r]);
  }
  for (int i = count + 1; i <= kKunLast; ++i) F.TurnJun[i] = 0;
}

void MonthlyCount() {
  for (int i = 1; i <= kKunLast; ++i) {
    if (F.KunBushoSuu[i] == 0) continue;
    UpPara(i);
    ReHei(i);
    if ((F.Tsuki == 3 || F.Tsuki == 9) && i != F.MyKun) ZeiAndKyuryo(i);
    CountData(i);
    SortBusho(i);
    CountHeiryoku(i);
    AlliancesRunDown(i);
    // Every lord's target is renewed inside each lord's step, so they are drawn up to fifteen
    // times a month and the last pass stands.
    for (int j = 1; j <= kKunLast; ++j)
      if (InTheGame(j)) SetTarget(j);
    Kyukei(i);
    FumanUP(i);
    ControlDecays(i);
  }
}

void KetteiSinB() {
  const int L = F.NowKun;
  F.SingenSuu = 0;
  if (!IsKunshu(L)) return;
  const int n = KunBushoCount(L);
  int k = 3;
  if (L == F.MyKun) {
    if (n <= 3) k = n - 1;
    if (k == 3 && F.KunKane[L] < 3000) k = 2;
  } else {
    if (F.KunKane[L] < 5000) k = 2;
    if (F.KunKane[L] < 2000) k = 1;
    if (F.KunKane[L] < 1000) k = 0;
    k = std::min(k, n - 1);
  }
  k = std::max(k, 0);
  F.SingenSuu = i16(k);
  // Distinct positions 2..n: the lord himself never proposes; a position drawn twice is drawn
  // again.
  bool drawn[kKunBushoBound + 1] = {};
  for (int s = 1; s <= k; ++s) {
    int position = 0;
    do position = Rng().Between1And(n - 1) + 1;
    while (drawn[position]);
    drawn[position] = true;
    F.SingenBusho[s] = F.KunBusho[position][L];
  }
}

bool NextTurn() {
  // The month's order is walked to its last filled place. TurnSuu is lowered the moment a lord
  // falls, while the order keeps its places until the next draw: counting by TurnSuu would cost
  // the lord in the last place his turn that month. A fallen lord's place stays and is skipped
  // by the clock.
  int last = 0;
  for (int i = 1; i <= kKunLast; ++i)
    if (F.TurnJun[i] != 0) last = i;
  F.TurnNo = u8(F.TurnNo + 1);
  if (F.TurnNo > last) return true;
  F.NowKun = F.TurnJun[F.TurnNo];
  return false;
}

void NextMonth() {
  if (F.Tsuki >= 12) {
    F.Tsuki = 1;
    F.Nen = u8(F.Nen + 1);
  } else {
    F.Tsuki = u8(F.Tsuki + 1);
  }
}

int LimitYear() { return F.ShinarioNo == 70 ? 70 : 50; }

bool TimeLimitWarning() { return F.Nen == LimitYear() && F.Tsuki == 1; }

bool TimeLimitReached() { return F.Nen > LimitYear(); }

}  // namespace velmora
