// Proposals about alliances: one between two rivals broken, one of L's own made, a call to arms
// against a traitor, gold and troops sent to an ally.
#include <algorithm>
#include <utility>

#include "campaign/alliances.h"
#include "campaign/fame.h"
#include "campaign/proposals_handlers.h"
#include "campaign/targets.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora::singen {
namespace {

constexpr int kOutOfReach = 30;

// L's allies still in the game that `fits`, drawn evenly into SelKun.
template <typename Fits>
void ChooseAlly(int L, Fits fits) {
  std::vector<int> allies;
  for (int k = 1; k <= kKunLast; ++k)
    if (k != L && F.Doumei[L][k] != 0 && InGame(k) && fits(k)) allies.push_back(k);
  F.SelKun = u8(Uniform(allies));
  if (F.SelKun == 0) NotPossible();
}

// A lord whose capital reaches one of the traitor's cities.
bool Reaches(int k, int traitor) {
  const int capital = F.KunHonkyo[k];
  for (int c = 1; IsToshi(capital) && c <= kToshiLast; ++c)
    if (F.ToshiKun[c] == traitor && F.ToshiKyori[c][capital] != kOutOfReach) return true;
  return false;
}

}  // namespace

void DoumeiHaki(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 1) {
    Kaishou(F.SelKun, F.SelKun2);
    // Each looks at the map afresh without his old friend.
    SetTarget(F.SelKun);
    SetTarget(F.SelKun2);
    return;
  }
  std::vector<std::pair<int, int>> pairs;
  for (int a = 1; a <= kKunLast; ++a)
    for (int b = a + 1; b <= kKunLast; ++b)
      if (a != L && b != L && F.Doumei[a][b] != 0) pairs.emplace_back(a, b);
  if (pairs.empty()) return NotPossible();
  const auto [a, b] = pairs[std::size_t(Rng().Between1And(int(pairs.size())) - 1)];
  F.SelKun = u8(a);
  F.SelKun2 = u8(b);
}

void DoumeiTeiketsu(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 1) return Teiketsu(L, F.SelKun);
  if (F.TurnSuu <= 3 || F.Tsuki == 1) return NotPossible();
  // The lords near L's land, as a computer lord weighs them, but never the player: he makes his
  // own alliances.
  std::vector<int> candidates = DoumeiKouhoKinrin(L);
  std::erase(candidates, int(F.MyKun));
  F.SelKun = u8(Uniform(candidates));
  if (F.SelKun == 0) NotPossible();
}

void Gekibun(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 1) {
    const int traitor = F.Gyakuzoku;
    // A call made late in the year keeps the next one waiting until the year after.
    F.GekibunNen = u8(F.Tsuki > 3 ? F.Nen + 1 : F.Nen);
    for (int k = 1; k <= kKunLast; ++k) {
      if (k == traitor || !InGame(k) || !Reaches(k, traitor)) continue;
      Kaishou(k, traitor);
      F.KunGekibun[k] = 1;
    }
    return;
  }
  const auto any = [](const auto& byLord) {
    return std::any_of(byLord.begin() + 1, byLord.end(), [](auto v) { return v == 1; });
  };
  if (F.Nen == 1 || F.TurnSuu <= 4 || F.GekibunNen >= F.Nen || any(F.KunMokuhyouKotei) ||
      any(F.KunGekibun))
    return NotPossible();
  // The lords of the two old capitals, each named once for each of them he holds.
  std::vector<int> candidates;
  for (int c : {8, 11}) {
    const int o = F.ToshiKun[c];
    if (IsKunshu(o) && o != L && F.KunToshiSuu[o] > 4 && F.Doumei[L][o] == 0)
      candidates.push_back(o);
  }
  F.SelKun = u8(Uniform(candidates));
  if (F.SelKun == 0) return NotPossible();
  F.Gyakuzoku = F.SelKun;
}

void KinEnjo(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) return ChooseAlly(L, [](int) { return true; });
  AddMeisei(L, 5);
  // The gift is the proposal's cost: L pays it with the cost, the ally receives it here.
  F.KunKane[F.SelKun] += 1000;
}

void HeiEnjo(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.KunKougekiHei[L] < 3000) return NotPossible();
    return ChooseAlly(L, [](int k) { return F.KunHeiMax[k] - F.KunSouHei[k] >= 1000; });
  }
  const int ally = F.SelKun;
  AddMeisei(L, 5);
  // The thousand men take their drilled part with them, never more drilled men than L has.
  const int trained = std::min(10 * F.KunKunren[L], F.KunKunrenHei[L]);
  F.KunKougekiHei[L] -= 1000;
  F.KunKunrenHei[L] -= trained;
  F.KunKougekiHei[ally] += 1000;
  F.KunKunrenHei[ally] += trained;
  RecountTroops(L);
  RecountTroops(ally);
}

}  // namespace velmora::singen
