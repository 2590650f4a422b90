// Duels. Officers grow eager for a fight as the battle goes on; when each side has one at the
// height of his eagerness, the acting side's rides out and challenges the other's. Each round
// tilts the balance by the difference of their blows; a swing of 20 either way decides it, and
// ten rounds without one part them. The loser falls or is led away, and his army loses heart.
#include "field/duels.h"

#include <algorithm>

#include "field/army.h"
#include "field/chance.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "war/prisoners.h"

namespace velmora {
namespace {

constexpr int kFirstOfficer = 5, kLastOfficer = 8;
constexpr int kEagerToDuel = 100;
// The balance starts even; the challenger wins when it falls this far, the challenged when it
// rises this far.
constexpr int kEven = 100, kChallengerWins = 80, kChallengedWins = 120;
constexpr int kLastRound = 10;
// What a duel costs each duellist's vigour.
constexpr int kVigourSpent = 2;
constexpr int kKilled = 1, kTaken = 2;
constexpr int kLoserKilled = 167, kLoserTaken = 168;

int Challenger() { return SlotGeneral(F.IkkiIchi1, F.IkkiKun1); }
int Challenged() { return SlotGeneral(F.IkkiIchi2, F.IkkiKun2); }

int Blow(int bu) { return F.BuBuyuu[bu] + Rng().Between1And(F.IkkiTairyoku[bu]); }

void Decided(int winnerSide, int winnerSlot, int loserSide, int loserSlot) {
  F.IkkiShouKun = u8(winnerSide);
  F.IkkiShouIchi = u8(winnerSlot);
  F.IkkiHaiKun = u8(loserSide);
  F.IkkiHaiIchi = u8(loserSlot);
}

// The officers who watched cool down by half; the two who fought are spent for a while.
void EagernessAfterTheDuel(int challenger, int challenged) {
  for (int side : {int(F.IkkiKun1), int(F.IkkiKun2)}) {
    for (int s = kFirstOfficer; s <= kLastOfficer; ++s) {
      const int bu = SlotGeneral(s, side);
      if (bu == 0 || bu == challenger || bu == challenged) continue;
      F.IkkiYoku[bu] = i16(RoundHalfEven(F.IkkiYoku[bu] / 2.0));
    }
  }
  for (int bu : {challenger, challenged}) {
    if (bu == 0) continue;
    F.IkkiTairyoku[bu] = i16(F.IkkiTairyoku[bu] - kVigourSpent);
    F.IkkiYoku[bu] = 0;
  }
}

}  // namespace

void GrowEagerness(int side) {
  for (int s = kFirstOfficer; s <= kLastOfficer; ++s) {
    const int bu = F.ButaiBu[s][side];
    // An officer with no more vigour than a duel costs no longer seeks one.
    if (bu == 0 || F.IkkiTairyoku[bu] <= kVigourSpent) continue;
    const int grow = Rng().Between1And(F.IkkiTairyoku[bu] + F.BuBuyuu[bu] + F.BuSekkyoku[bu]);
    F.IkkiYoku[bu] = i16(std::min(F.IkkiYoku[bu] + grow, kEagerToDuel));
  }
}

int Ikkicheck(int lord) {
  for (int s = kFirstOfficer; s <= kLastOfficer; ++s) {
    const int bu = SlotGeneral(s, lord);
    if (bu != 0 && F.IkkiYoku[bu] >= kEagerToDuel) return s;
  }
  return 0;
}

bool DuelBegins() {
  const int own = Ikkicheck(F.KoudouKun), theirs = Ikkicheck(F.AiteKun);
  // One eager officer alone has nobody to face and waits.
  if (own == 0 || theirs == 0) return false;
  F.IkkiKun1 = F.KoudouKun;
  F.IkkiIchi1 = u8(own);
  F.IkkiKun2 = F.AiteKun;
  F.IkkiIchi2 = u8(theirs);
  F.IkkiKai = 1;
  F.IkkiSei = kEven;
  Decided(0, 0, 0, 0);
  F.IkkiUnmei = 0;
  return true;
}

int IkkiShori() {
  const int a = Blow(Challenger());
  const int b = Blow(Challenged());
  // The balance is kept in a byte; no pair of blows comes near its ends.
  F.IkkiSei = u8(std::clamp(F.IkkiSei + b - a, 0, 255));
  if (F.IkkiSei <= kChallengerWins) {
    Decided(F.IkkiKun1, F.IkkiIchi1, F.IkkiKun2, F.IkkiIchi2);
    return 1;
  }
  if (F.IkkiSei >= kChallengedWins) {
    Decided(F.IkkiKun2, F.IkkiIchi2, F.IkkiKun1, F.IkkiIchi1);
    return 3;
  }
  if (F.IkkiKai >= kLastRound) return 4;
  ++F.IkkiKai;
  return 2;
}

int MakeBushoUnmei() {
  const int winner = SlotGeneral(F.IkkiShouIchi, F.IkkiShouKun);
  const int loser = SlotGeneral(F.IkkiHaiIchi, F.IkkiHaiKun);
  // A valiant loser fights to the death; a weak or weary one is overpowered and taken.
  return Chance(F.BuBuyuu[loser], F.BuBuyuu[winner] + F.IkkiTairyoku[loser]) ? kKilled : kTaken;
}

void IkkiuchiEnd(int how) {
  EagernessAfterTheDuel(Challenger(), Challenged());
  if (how != kLoserKilled && how != kLoserTaken) return;
  const int w = F.IkkiShouKun, l = F.IkkiHaiKun;
  const bool defenderWon = w == F.ShuKun;
  const int loser = SlotGeneral(F.IkkiHaiIchi, l);
  if (how == kLoserTaken) {
    F.KoukaHyouji = defenderWon ? 12 : 11;
    // A full list of prisoners lets him go free rather than lose him: he stays in his slot.
    if (loser != 0 && !TakePrisoner(w, loser)) return;
  } else {
    F.KoukaHyouji = defenderWon ? 2 : 1;
  }
  F.ButaiBu[F.IkkiHaiIchi][l] = 0;
  F.Shiki[w] = i16(F.Shiki[w] + Floor((100 - F.Shiki[w]) / 2.0));
  F.Shiki[l] = i16(RoundHalfEven(F.Shiki[l] / 2.0));
  HensuuHosei("shiki");
}

int IkkiSerifu() {
  const int v = F.IkkiSei;
  if (v < 84) return 1;
  if (v <= 87) return 2;
  if (v <= 91) return 3;
  if (v <= 94) return 4;
  if (v <= 105) return 5;
  if (v <= 108) return 6;
  if (v <= 112) return 7;
  if (v <= 116) return 8;
  return 9;
}

}  // namespace velmora
