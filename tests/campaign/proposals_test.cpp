// The generals' proposals. A small world of five lords, each in the city of his number with four
// generals (lord k is general 40 + 5k, his men the three after him); cities 6..21 have no owner
// and no two cities are in reach of each other until a case says so. Lord 2 acts, general 51
// proposes, the player is lord 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "campaign/alliances.h"
#include "campaign/discontent.h"
#include "campaign/free_generals.h"
#include "campaign/generals_life.h"
#include "campaign/month.h"
#include "campaign/proposals.h"
#include "campaign/targets.h"
#include "real_opening.h"
#include "seeded_draws.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/invariants.h"
#include "state/lists.h"

namespace {

using namespace velmora;

// L is 2, so BuildWorld gives him city 2 as KunHonkyo and generals 50 to 53, with 50 as his lord
// general; the literal 2s in the cases (ToshiKibo[2], ToshiKyori[2][3], ZaiyaSuu[2]) are this
// lord's city.
constexpr int L = 2;    // the acting lord
// 51 is L's second man, so BuildWorld leaves his BuMibun at 2, raises his BuBuyuu to 5 and
// BuGunshi to 4, and makes him the only entry in SingenBusho.
constexpr int g = 51;   // his proposer
// 100 lies outside the block 45..63 that BuildWorld hands to the five lords, so AppendZaiya can
// list him in a city while no lord has him; FreeGeneralsElsewhere also uses 101 to 103.
constexpr int kFree = 100;  // a free general, when a case wants one

// Cases call this after editing troops, ToshiKibo or the general list, so the derived totals agree
// with the edit before Possible reads them. CountShogun and CountHeiryoku come after CountData and
// ReHei, the two that GiveCity also runs.
void Recount(int k) {
  CountData(k);
  ReHei(k);
  CountShogun(k, 0);
  CountHeiryoku(k);
}

// KunToshiSuu is counted again over all cities 1..kToshiLast rather than incremented, so giving a
// lord a city he already holds leaves his count right. Only the new owner's count is rebuilt, and
// callers that need the full recount run Recount afterwards.
void GiveCity(int k, int c) {
  F.ToshiKun[c] = u8(k);
  F.ToshiKibo[c] = 20;
  F.ToshiKiboMax[c] = 30;
  // Walls start at 500 with room up to ToshiJouhekiGen 1000; proposals 8 and 37 raise the maximum
  // from here (520 and 1000), and proposal 2 cuts from 500.
  F.ToshiJouheki[c] = F.ToshiJouhekiMax[c] = 500;
  F.ToshiJouhekiGen[c] = 1000;
  int n = 0;
  for (int x = 1; x <= kToshiLast; ++x) n += F.ToshiKun[x] == k;
  F.KunToshiSuu[k] = n;
  CountData(k);
  ReHei(k);
}

void BuildWorld() {
  // Assigning a fresh Form1 clears every list, alliance and flag that an earlier row changed, so
  // each row starts from the same world.
  F = Form1{};
  // The fixed seed makes the draws repeat from run to run; rows that need one particular draw
  // override it with SeedFor.
  Rng().Seed(5);
  F.Nen = 5;
  F.Tsuki = 4;
  // Five matches the five living lords; the FewLordsLeft test shows that proposal 22 needs 5 and
  // proposal 18 at least 3, and one row of 17 fails at 3.
  F.TurnSuu = 5;
  F.MyKun = 5;
  F.NowKun = L;
  // Every proposal costs 300 except the five raised below; AProposalNobodyCanPayFor shows 300 is
  // the least gold that allows proposal 11, and case 30 pays exactly the 1000 of SingenHi[30].
  for (int p = 1; p <= kSingenKinds; ++p) F.SingenHi[p] = 300;
  F.SingenHi[18] = F.SingenHi[22] = F.SingenHi[35] = 500;
  F.SingenHi[30] = F.SingenHi[37] = 1000;
  // Each distance starts at 30, which the cases treat as out of reach. ToshiKyori is indexed by
  // ordered pairs, so Neighbour3NearL sets [2][3] while City3NextToCapital sets [3][2], and each
  // enables different proposals.
  for (int a = 1; a <= kToshiLast; ++a)
    for (int c = 1; c <= kToshiLast; ++c) F.ToshiKyori[a][c] = F.ToshiEnkyori[a][c] = 30;
  // Each general gets the same stats: BuFumanGen 100 is the limit that Poachable measures four
  // fifths of, and BuShusshin 7 makes city 7 the place where case 33 expects a dismissed general
  // to be free.
  for (int b = 1; b <= kBushoLast; ++b) {
    F.BuMibun[b] = 2;
    F.BuFumanGen[b] = 100;
    F.BuKyuyou[b] = 6;
    F.BuBuyuu[b] = F.BuShogun[b] = F.BuGunshi[b] = F.BuSeisai[b] = F.BuJintoku[b] = 3;
    F.BuShusshin[b] = 7;
  }
  for (int k = 1; k <= 5; ++k) {
    F.KunSeizon[k] = 1;
    F.KunBushoSuu[k] = 4;
    // Lord k's list is 40+5k, 41+5k, 42+5k, 43+5k; for k = 2 that is 50, 51, 52 and 53, and for k
    // = 3 it is 55 to 58.
    for (int i = 1; i <= 4; ++i) F.KunBusho[i][k] = u8(40 + 5 * k + i - 1);
    F.KunBu[k] = F.KunBusho[1][k];
    // Only the lord generals get BuMibun 1 and BuJintoku 2; EmptyRanges sets L's to 0 to empty the
    // range of proposal 16.
    F.BuMibun[F.KunBu[k]] = 1;
    F.BuJintoku[F.KunBu[k]] = 2;
    F.KunHonkyo[k] = u8(k);
    // The effects in the cases are measured from these starting values: 10000 gold, KunSihai 50,
    // KunMeisei 20, KunKaihatsu 50 and troops of 10000, 5000 and 7500.
    F.KunKane[k] = 10000;
    F.KunSihai[k] = 50;
    F.KunMeisei[k] = 20;
    F.KunKaihatsu[k] = 50;
    F.KunKougekiHei[k] = 10000;
    F.KunShubiHei[k] = 5000;
    F.KunKunrenHei[k] = 7500;
    GiveCity(k, k);
    Recount(k);
  }
  // These two stats of g feed several effects; EmptyRanges zeroes BuBuyuu and BuShogun to empty
  // the range of proposal 26.
  F.BuBuyuu[g] = 5;
  F.BuGunshi[g] = 4;
  // A single proposer slot already points at g, so SingenJikkou can run without SingenCheck having
  // chosen a speaker first.
  F.SingenSuu = 1;
  F.SingenNo = 1;
  F.SingenBusho[1] = g;
  F.SingenBu = g;
}

// Leaves lord k the only lord besides L with generals other than himself.
void OnlyLordWithGenerals(int k) {
  // For each lord other than L and k, slots 2 to 4 are cleared and the count set to 1, leaving
  // only the lord general in slot 1. Proposals that look for a rival's man can then find only k's.
  for (int j = 1; j <= 5; ++j) {
    if (j == L || j == k) continue;
    for (int i = 2; i <= 4; ++i) F.KunBusho[i][j] = 0;
    F.KunBushoSuu[j] = 1;
  }
}

// Kahi is set to 1 before phase 0, so a result of 1 means the check let it stand; the SingenKekka
// that phase 0 returns is ignored.
bool Possible(int p) {
  F.Kahi = 1;
  SingenJikkou(p, 0);
  return F.Kahi == 1;
}

// A result of 0 from FindKunBusho means b is not in k's list, the same meaning the tests give
// FindZaiya.
bool Serves(int k, int b) { return FindKunBusho(F, k, b) != 0; }

// Everything phase 0 may touch: the subjects, the answer, the traitor it names.
void TakeChoices(Form1& from) {
  // The Sel fields, Kahi and Gyakuzoku are copied into the snapshot so that a later `before == F`
  // compares only the rest of the state. Both main tests use this to show that phase 0 writes
  // nothing else.
  from.SelKun = F.SelKun;
  from.SelKun2 = F.SelKun2;
  from.SelBu = F.SelBu;
  from.SelTo = F.SelTo;
  from.SelTo2 = F.SelTo2;
  from.Kahi = F.Kahi;
  from.Gyakuzoku = F.Gyakuzoku;
}

// ---- The set-ups that make each proposal possible ----

void Poachable() {
  OnlyLordWithGenerals(3);
  // The row for proposal 1 that cannot be made lowers this to 79, so 80 is the least that allows
  // it.
  F.BuFuman[56] = 80;  // four fifths of his limit of 100
}
void WallsOnlyInCity3() {
  // Cities 1, 4 and 5 drop to walls of 9, so rival city 3 at 500 is the only one proposal 2 can
  // pick; the row that cannot be made drops city 3 to 9 as well.
  for (int c : {1, 4, 5}) F.ToshiJouheki[c] = 9;
}
// Proposal 3 breaks this alliance in both directions; its row that cannot be made swaps it for an
// alliance between L and 3.
void Ally3And4() { Teiketsu(3, 4); }
void Rival3WithOneMan() {
  OnlyLordWithGenerals(3);
  // Lord 3 is left with his lord general 55 and 56 in slot 2, so proposals 6 and 19 can only name
  // 56.
  F.KunBushoSuu[3] = 2;
  F.KunBusho[3][3] = F.KunBusho[4][3] = 0;
}
void FreeGeneralIn7() { AppendZaiya(F, 7, kFree); }
// One general at 60 allows proposal 10; the row that cannot be made drops him to 40, and another
// row shows that g's own 60 does not count.
void OneRestless() { F.BuFuman[52] = 60; }
void UnhappyCourt() {
  // Both rows of 16 that cannot be made come from this set-up: 53 lowered to 49 rules it out, and
  // so does 52 lowered to 19.
  F.BuFuman[51] = 20;
  F.BuFuman[52] = 20;
  F.BuFuman[53] = 50;
}
void Neighbour3NearL() { F.ToshiKyori[2][3] = 0; }
// Lord 3 aims at lord 4, city 4 lies at 10 from city 3, and 4 ends one KunHeiryoku below 3; the
// row that cannot be made makes them equal. The seeded draw over 15 picks lord 3, in the same form
// that rows 4 and 5 use to pick their lord.
void TwoTigers() {
  F.KunMokuhyou[3] = 4;
  F.ToshiKyori[4][3] = 10;
  F.KunHeiryoku[4] = F.KunHeiryoku[3] - 1;
  SeedFor({{15, Is(3)}});
}
void PlayerActs() { F.MyKun = u8(L); }
void FreeGeneralsElsewhere() {
  // Four free generals 100 to 103 wait in city 7; proposal 21 moves three into L's city 2 and
  // leaves one.
  for (int b = kFree; b < kFree + 4; ++b) AppendZaiya(F, 7, b);
}
void TraitorHoldsTheCapitals() {
  // Lord 3 ends with cities 3 and 8 to 11 and an alliance with lord 1; proposal 22 then names him
  // as Gyakuzoku, and lord 1 turns against him.
  for (int c : {8, 9, 10, 11}) GiveCity(3, c);
  Recount(3);
  Teiketsu(1, 3);
  F.ToshiKyori[8][1] = 0;  // lord 1's capital reaches the traitor's city 8
}
void PlayerWithTwoCities() {
  // Making L the player with a second city, 6, lets proposal 23 move his KunHonkyo there.
  F.MyKun = u8(L);
  GiveCity(L, 6);
}
void City3NextToCapital() { F.ToshiKyori[3][2] = 0; }
// General 16 replaces 50 both in slot 1 and as KunBu, L gains cities 6 and 7, and 18 is appended;
// proposal 29 then swaps 18 for 202.
void LiuBeiAsPlayer() {
  F.KunBusho[1][L] = 16;
  F.KunBu[L] = 16;
  F.BuMibun[16] = 1;
  F.MyKun = u8(L);
  GiveCity(L, 6);
  GiveCity(L, 7);
  AppendKunBusho(F, L, 18);
  Recount(L);
}
void ThreeCities() {
  // With three cities L qualifies for proposal 36; its row that cannot be made takes city 7 away
  // and sets the count to 2.
  GiveCity(L, 6);
  GiveCity(L, 7);
}
void TheSouthernCities() {
  // L gains cities 14 to 16 and his three men get BuKyuyou 4; proposal 34 raises each of them to
  // 6.
  for (int c : {14, 15, 16}) GiveCity(L, c);
  for (int b : {51, 52, 53}) F.BuKyuyou[b] = 4;
}
void BorderCityOf3() {
  // L gains five cities and alliances with lords 1 and 5, and lord 3 gains city 8; proposal 35
  // then strikes city 8. An alliance between L and 3 rules it out.
  for (int c : {9, 10, 15, 17, 21}) GiveCity(L, c);
  GiveCity(3, 8);
  Teiketsu(L, 1);
  Teiketsu(L, 5);
}
void LiuBiaoInTheGame() {
  // General 72 replaces lord 4's lord general, and L's list grows to six with 17 and 19, the pair
  // that proposal 43 frees.
  F.KunBusho[1][4] = 72;
  F.KunBu[4] = 72;
  F.BuMibun[72] = 1;
  AppendKunBusho(F, L, 17);
  AppendKunBusho(F, L, 19);
}

// Each row is one proposal number p. `possible` runs after BuildWorld; `impossible` runs on top of
// it only in the second test; `subjects` checks the Sel fields after phase 0; `effect` checks the
// state and the result of phase 1. A null `subjects` skips that check, and a null `effect` ends
// the row after phase 0.
struct Case {
  int p;
  std::function<void()> possible;    // the proposal can be made
  std::function<void()> impossible;  // after `possible`: now it cannot
  std::function<void()> subjects;    // what phase 0 chose
  std::function<void(const SingenKekka&)> effect;
};

// The main test sets these fields to 99 before the check, so 0 here shows that phase 0 cleared
// them. SelTo2 is checked for every row in the main test.
void NoSubjects() {
  EXPECT_EQ(F.SelKun, 0);
  EXPECT_EQ(F.SelKun2, 0);
  EXPECT_EQ(F.SelBu, 0);
  EXPECT_EQ(F.SelTo, 0);
}

const std::vector<Case>& Cases() {
  // The vector is static, so each call of Cases returns the same object; EveryKindHasARow relies
  // on this, since it calls Cases() once for begin and once for end.
  static const std::vector<Case> cases = {
      {1, Poachable, [] { F.BuFuman[56] = 79; },
       [] { EXPECT_EQ(F.SelKun, 3); EXPECT_EQ(F.SelBu, 56); },
       [](const SingenKekka& k) {
         EXPECT_TRUE(k.succeeded);
         EXPECT_TRUE(Serves(L, 56));
         EXPECT_FALSE(Serves(3, 56));
         EXPECT_EQ(F.BuFuman[56], 0);
         // L grows from 4 generals to 5 with 56, and lord 3 drops from 4 to 3.
         EXPECT_EQ(F.KunBushoSuu[L], 5);
         EXPECT_EQ(F.KunBushoSuu[3], 3);
       }},
      // A son never listens to such an offer.
      {1, Poachable, [] { F.BuChichi[56] = 55; }, nullptr, nullptr},
      {2, WallsOnlyInCity3, [] { F.ToshiJouheki[3] = 9; },
       [] { EXPECT_EQ(F.SelTo, 3); EXPECT_EQ(F.SelKun, 3); },
       [](const SingenKekka&) {
         // From 500 the cut is 4*10+40 = 80, leaving 420; the next row starts at 60 and ends at 10
         // instead of going below it.
         EXPECT_EQ(F.ToshiJouheki[3], 500 - (4 * 10 + 40));
         EXPECT_EQ(F.ToshiJouhekiHyouji[3], 42);
       }},
      {2, [] { WallsOnlyInCity3(); F.ToshiJouheki[3] = 60; }, [] { F.ToshiJouheki[3] = 9; },
       nullptr, [](const SingenKekka&) { EXPECT_EQ(F.ToshiJouheki[3], 10); }},
      {3, Ally3And4, [] { Kaishou(3, 4); Teiketsu(L, 3); },
       [] { EXPECT_EQ(F.SelKun, 3); EXPECT_EQ(F.SelKun2, 4); },
       [](const SingenKekka&) {
         EXPECT_EQ(F.Doumei[3][4], 0);
         EXPECT_EQ(F.Doumei[4][3], 0);
       }},
      {4, [] { SeedFor({{15, Is(1)}}); F.BuJintoku[45] = 1; }, [] { SeedFor({{15, Is(3)}}); },
       [] { EXPECT_EQ(F.SelKun, 1); },
       [](const SingenKekka&) {
         for (int b : {46, 47, 48}) {
           // With BuJintoku[45] = 1 the range is 4-1+5 = 8, so each of lord 1's men gains a
           // multiple of 3 from 3 to 24; EmptyRanges makes the range 0 and gets exactly 3.
           EXPECT_EQ(F.BuFuman[b] % 3, 0);
           EXPECT_GE(F.BuFuman[b], 3);
           EXPECT_LE(F.BuFuman[b], 3 * (4 - 1 + 5));
         }
         EXPECT_EQ(F.BuFuman[45], 0) << "the lord himself is left alone";
       }},
      {5, [] { SeedFor({{15, Is(3)}}); }, [] { SeedFor({{15, Is(L)}}); },
       [] { EXPECT_EQ(F.SelKun, 3); },
       [](const SingenKekka&) { EXPECT_EQ(F.KunSihai[3], 50 - 2 * 4); }},
      {5, [] { SeedFor({{15, Is(3)}}); F.KunSihai[3] = 5; }, [] { SeedFor({{15, Is(9)}}); },
       nullptr, [](const SingenKekka&) { EXPECT_EQ(F.KunSihai[3], 0); }},
      {6, [] { Rival3WithOneMan(); F.BuTousou[56] = 5; }, [] { RemoveKunBushoAt(F, 3, 2); },
       [] { EXPECT_EQ(F.SelKun, 3); EXPECT_EQ(F.SelBu, 56); },
       [](const SingenKekka& k) {
         EXPECT_TRUE(k.succeeded);
         EXPECT_FALSE(Serves(3, 56));
         EXPECT_EQ(F.KunBushoSuu[3], 1);
       }},
      {6, [] { Rival3WithOneMan(); F.BuTousou[56] = 0; }, nullptr, nullptr,
       [](const SingenKekka& k) {
         EXPECT_FALSE(k.succeeded);
         EXPECT_TRUE(Serves(3, 56));
       }},
      {7, [] {}, [] { F.ToshiKiboMax[2] = 20; }, [] { EXPECT_EQ(F.SelTo, 2); },
       [](const SingenKekka&) {
         // ToshiKibo rises from 20 to 21 and KunHeiMax follows at 1000 a step; the row that cannot
         // be made sets ToshiKiboMax to 20, already reached.
         EXPECT_EQ(F.ToshiKibo[2], 21);
         EXPECT_EQ(F.KunHeiMax[L], 21000);
       }},
      {8, [] {}, [] { F.ToshiJouhekiGen[2] = 500; }, [] { EXPECT_EQ(F.SelTo, 2); },
       [](const SingenKekka&) {
         // The maximum grows by 20 and the walls follow it; the row with ToshiJouhekiGen 510 shows
         // the maximum stops there, and Gen at 500 leaves no room at all.
         EXPECT_EQ(F.ToshiJouhekiMax[2], 520);
         EXPECT_EQ(F.ToshiJouheki[2], 520);
       }},
      {8, [] { F.ToshiJouhekiGen[2] = 510; }, [] { F.ToshiJouheki[2] = 499; }, nullptr,
       [](const SingenKekka&) { EXPECT_EQ(F.ToshiJouheki[2], 510); }},
      {9, FreeGeneralIn7, [] { RemoveZaiyaAt(F, 7, 1); },
       [] { EXPECT_EQ(F.SelTo, 7); EXPECT_EQ(F.SelBu, kFree); },
       [](const SingenKekka& k) {
         EXPECT_TRUE(k.succeeded);
         EXPECT_TRUE(Serves(L, kFree));
         EXPECT_EQ(F.ZaiyaSuu[7], 0);
       }},
      {10, OneRestless, [] { F.BuFuman[52] = 40; }, [] { EXPECT_EQ(F.SelBu, 52); },
       [](const SingenKekka&) { EXPECT_EQ(F.BuFuman[52], 0); }},
      // The proposer does not speak for himself.
      {10, OneRestless, [] { F.BuFuman[52] = 0; F.BuFuman[g] = 60; }, nullptr, nullptr},
      {11, [] {}, [] { F.KunSihai[L] = 100; }, NoSubjects,
       [](const SingenKekka&) { EXPECT_EQ(F.KunSihai[L], 52); }},
      {11, [] { F.KunSihai[L] = 99; }, nullptr, nullptr,
       [](const SingenKekka&) { EXPECT_EQ(F.KunSihai[L], 100); }},
      {12, [] {}, [] { F.ToshiKibo[2] = 15; Recount(L); }, NoSubjects,
       [](const SingenKekka&) {
         // ShubiHei gains 2500 and KunrenHei gains 750. The next row starts ShubiHei at 9000 and
         // KunSouHei stops at 20000, the KunHeiMax that ToshiKibo 20 gives by case 7's rate.
         EXPECT_EQ(F.KunShubiHei[L], 5000 + 2500);
         EXPECT_EQ(F.KunKunrenHei[L], 7500 + 750);
       }},
      {12, [] { F.KunShubiHei[L] = 9000; Recount(L); }, nullptr, nullptr,
       [](const SingenKekka&) { EXPECT_EQ(F.KunSouHei[L], 20000); }},
      {13, [] {}, [] { F.KunKunrenHei[L] = 15000; Recount(L); }, NoSubjects,
       [](const SingenKekka&) { EXPECT_EQ(F.KunKunrenHei[L], 7500 + 15000 * 5 / 100); }},
      {13, [] { F.KunKunrenHei[L] = 14900; }, nullptr, nullptr,
       [](const SingenKekka&) { EXPECT_EQ(F.KunKunrenHei[L], 15000); }},
      {14, [] {}, [] { F.KunSihai[L] = 80; }, NoSubjects,
       [](const SingenKekka&) { EXPECT_EQ(F.KunMeisei[L], 23); }},
      {14, [] {}, [] { F.KunMeisei[L] = 30; }, nullptr, nullptr},
      {15, [] {}, [] { F.KunSihai[L] = 100; }, NoSubjects,
       [](const SingenKekka&) { EXPECT_EQ(F.KunSihai[L], 53); }},
      {16, UnhappyCourt, [] { F.BuFuman[53] = 49; }, NoSubjects,
       [](const SingenKekka&) {
         // With the lord general's BuJintoku 2, each general in L's court loses 5 or 10;
         // EmptyRanges with BuJintoku 0 takes exactly 5.
         const int before[] = {20, 20, 50};
         for (int i = 0; i < 3; ++i) {
           const int loss = before[i] - F.BuFuman[51 + i];
           EXPECT_TRUE(loss == 5 || loss == 10) << "general " << 51 + i << " lost " << loss;
         }
       }},
      {16, UnhappyCourt, [] { F.BuFuman[52] = 19; }, nullptr, nullptr},
      {17, Neighbour3NearL, [] { F.Tsuki = 1; }, [] { EXPECT_EQ(F.SelKun, 3); },
       [](const SingenKekka&) {
         EXPECT_EQ(F.Doumei[L][3], 1);
         EXPECT_EQ(F.DoumeiKikan[3][L], 12);
         EXPECT_EQ(F.KunKane[L], 10000) << "no gift";
       }},
      // The player is never offered as the partner.
      {17, Neighbour3NearL, [] { F.ToshiKyori[2][3] = 30; F.ToshiKyori[2][5] = 0; }, nullptr,
       nullptr},
      {17, Neighbour3NearL, [] { F.TurnSuu = 3; }, nullptr, nullptr},
      {18, TwoTigers, [] { F.KunHeiryoku[4] = F.KunHeiryoku[3]; },
       [] { EXPECT_EQ(F.SelKun, 3); EXPECT_EQ(F.SelTo, 4); EXPECT_EQ(F.SelKun2, 4); },
       [](const SingenKekka&) {
         // Once KunMokuhyouKotei is set, SetTarget leaves lord 3's target at 4.
         EXPECT_EQ(F.KunMokuhyouKotei[3], 1);
         EXPECT_EQ(F.KunMokuhyouKun[3], 4);
         SetTarget(3);
         EXPECT_EQ(F.KunMokuhyou[3], 4) << "the fixed target stands";
       }},
      {18, TwoTigers, [] { F.Tsuki = 7; }, nullptr, nullptr},
      {18, TwoTigers, [] { F.KunGekibun[1] = 1; }, nullptr, nullptr},
      {18, TwoTigers, [] { F.KunKane[3] = 2999; }, nullptr, nullptr},
      {19, Rival3WithOneMan, [] { RemoveKunBushoAt(F, 3, 2); },
       [] { EXPECT_EQ(F.SelKun, 3); EXPECT_EQ(F.SelBu, 56); },
       [](const SingenKekka& k) {
         EXPECT_TRUE(k.succeeded);
         EXPECT_TRUE(Serves(L, 56));
         EXPECT_FALSE(Serves(3, 56));
         // The joining general's BuFuman is set to 50 and not kept.
         EXPECT_EQ(F.BuFuman[56], 50);
       }},
      {20, PlayerActs, [] { F.MyKun = 5; }, NoSubjects,
       [](const SingenKekka&) {
         // Every city's ToshiJouhouFlg becomes 1; the rows that cannot be made have a non-player
         // lord acting or every flag already set.
         for (int c = 1; c <= kToshiLast; ++c) EXPECT_EQ(F.ToshiJouhouFlg[c], 1) << c;
       }},
      {20, PlayerActs, [] { F.ToshiJouhouFlg.fill(1); }, nullptr, nullptr},
      {21, FreeGeneralsElsewhere,
       [] {
         // City 7 is emptied by removing slot 1 until RemoveZaiyaAt fails, and a free general is
         // then put in L's city 2; with nobody free elsewhere, proposal 21 has no one to move.
         while (RemoveZaiyaAt(F, 7, 1)) {
         }
         AppendZaiya(F, L, kFree);
       },
       NoSubjects,
       [](const SingenKekka&) {
         EXPECT_EQ(F.ZaiyaSuu[2], 3);
         EXPECT_EQ(F.ZaiyaSuu[7], 1);
         // The sort makes the check ignore which three went to city 2 and in what order; only the
         // set of ids must be kept.
         std::vector<int> all{F.Zaiya[1][2], F.Zaiya[2][2], F.Zaiya[3][2], F.Zaiya[1][7]};
         std::sort(all.begin(), all.end());
         EXPECT_EQ(all, (std::vector<int>{kFree, kFree + 1, kFree + 2, kFree + 3}));
       }},
      {22, TraitorHoldsTheCapitals, [] { F.GekibunNen = F.Nen; },
       [] { EXPECT_EQ(F.SelKun, 3); EXPECT_EQ(F.Gyakuzoku, 3); },
       [](const SingenKekka&) {
         EXPECT_EQ(F.GekibunNen, F.Nen + 1) << "called after March";
         EXPECT_EQ(F.KunGekibun[1], 1);
         EXPECT_EQ(F.Doumei[1][3], 0);
         for (int k : {2, 3, 4, 5}) EXPECT_EQ(F.KunGekibun[k], 0) << k;
       }},
      {22, [] { TraitorHoldsTheCapitals(); F.Tsuki = 3; }, [] { F.TurnSuu = 4; }, nullptr,
       [](const SingenKekka&) { EXPECT_EQ(F.GekibunNen, F.Nen); }},
      {22, TraitorHoldsTheCapitals, [] { F.KunMokuhyouKotei[4] = 1; }, nullptr, nullptr},
      {22, TraitorHoldsTheCapitals, [] { F.Nen = 1; F.GekibunNen = 0; }, nullptr, nullptr},
      {22, TraitorHoldsTheCapitals, [] { Teiketsu(L, 3); }, nullptr, nullptr},
      {23, PlayerWithTwoCities, [] { F.MyKun = 5; }, [] { EXPECT_EQ(F.SelTo, 6); },
       [](const SingenKekka&) {
         // KunHonkyo moves to 6, and KunSihai drops from 50 to 40.
         EXPECT_EQ(F.KunHonkyo[L], 6);
         EXPECT_EQ(F.KunSihai[L], 40);
         EXPECT_EQ(F.KunKane[L], 10000) << "the move costs nothing";
       }},
      {24, City3NextToCapital, [] { F.KunKougekiHei[L] = 4000; Recount(L); },
       [] { EXPECT_EQ(F.SelTo, 3); EXPECT_EQ(F.SelKun, 3); },
       [](const SingenKekka&) {
         // L spends 1000 attack troops, and his trained troops drop by 10*50; lord 3 loses half
         // his 5000 defence troops and 2500*50/100 = 1250 trained troops.
         EXPECT_EQ(F.KunKougekiHei[L], 9000);
         EXPECT_EQ(F.KunKunrenHei[L], 7500 - 10 * 50);
         EXPECT_EQ(F.KunShubiHei[3], 5000 - 5000 * 5 / 10);
         EXPECT_EQ(F.KunKunrenHei[3], 7500 - 2500 * 50 / 100);
       }},
      {24, City3NextToCapital, [] { F.KunShubiHei[3] = 999; Recount(3); }, nullptr, nullptr},
      {25, City3NextToCapital, [] { F.ToshiJouheki[3] = 9; }, nullptr,
       [](const SingenKekka&) {
         // Walls of city 3 halve from 500 to 250, and L again spends 1000 attack troops.
         EXPECT_EQ(F.KunKougekiHei[L], 9000);
         EXPECT_EQ(F.ToshiJouheki[3], 250);
       }},
      {26, [] { City3NextToCapital(); SeedFor({{1, Any()}, {5, Is(2)}}); },
       [] { F.KunKane[3] = 1999; }, nullptr,
       [](const SingenKekka&) { EXPECT_EQ(F.KunKane[3], 8000); }},
      {27, City3NextToCapital, [] { F.KunKaihatsu[3] = 0; }, nullptr,
       [](const SingenKekka&) { EXPECT_EQ(F.KunKaihatsu[3], 45); }},
      {28, [] {
         // 123 and 143 fill slots 5 and 6; proposal 28 replaces them with 201 and 203, and 201
         // keeps 123's BuFuman and BuKyuyou. The row that cannot be made removes slot 5, which is
         // 123.
         AppendKunBusho(F, L, 123);
         AppendKunBusho(F, L, 143);
         F.BuFuman[123] = 30;
         F.BuKyuyou[123] = 2;
       },
       [] { RemoveKunBushoAt(F, L, 5); }, NoSubjects,
       [](const SingenKekka&) {
         EXPECT_FALSE(Serves(L, 123));
         EXPECT_FALSE(Serves(L, 143));
         EXPECT_TRUE(Serves(L, 201));
         EXPECT_TRUE(Serves(L, 203));
         EXPECT_EQ(F.BuFuman[201], 30);
         EXPECT_EQ(F.BuKyuyou[201], 2);
         EXPECT_EQ(F.KunBushoSuu[L], 6);
       }},
      {29, LiuBeiAsPlayer, [] { F.Nen = 3; }, NoSubjects,
       [](const SingenKekka&) {
         // 18 leaves L's list and 202 takes his place; BuChichi of 187 is set to 202.
         EXPECT_FALSE(Serves(L, 18));
         EXPECT_TRUE(Serves(L, 202));
         EXPECT_EQ(F.BuChichi[187], 202);
       }},
      {29, LiuBeiAsPlayer, [] { F.ToshiKun[7] = 0; F.KunToshiSuu[L] = 2; }, nullptr, nullptr},
      {30, [] { Teiketsu(L, 3); }, [] { Kaishou(L, 3); }, [] { EXPECT_EQ(F.SelKun, 3); },
       [](const SingenKekka&) {
         // L's KunMeisei rises from 20 to 25 and lord 3 gains 1000; L's 1000 is taken only by
         // SingenHiShiharai, which is the cost of SingenHi[30].
         EXPECT_EQ(F.KunMeisei[L], 25);
         EXPECT_EQ(F.KunKane[3], 11000);
         SingenHiShiharai(30);
         EXPECT_EQ(F.KunKane[L], 9000) << "the gift leaves L's treasury once";
       }},
      {31, [] { Teiketsu(L, 3); }, [] { F.ToshiKibo[3] = 15; Recount(3); },
       [] { EXPECT_EQ(F.SelKun, 3); },
       [](const SingenKekka&) {
         // L moves 1000 attack troops and 500 trained troops to lord 3.
         EXPECT_EQ(F.KunMeisei[L], 25);
         EXPECT_EQ(F.KunKougekiHei[L], 9000);
         EXPECT_EQ(F.KunKunrenHei[L], 7000);
         EXPECT_EQ(F.KunKougekiHei[3], 11000);
         EXPECT_EQ(F.KunKunrenHei[3], 8000);
       }},
      {31, [] { Teiketsu(L, 3); }, [] { F.KunKougekiHei[L] = 2000; Recount(L); }, nullptr, nullptr},
      {32, [] {}, [] { F.KunKaihatsu[L] = 100; }, NoSubjects,
       [](const SingenKekka&) { EXPECT_EQ(F.KunKaihatsu[L], 56); }},
      {33, [] { OnlyLordWithGenerals(3); },
       [] {
         // Raising the BuFumanGen of lord 3's three men rules out proposal 33.
         for (int b : {56, 57, 58}) F.BuFumanGen[b] = 250;
       },
       [] { EXPECT_EQ(F.SelKun, 3); EXPECT_GE(F.SelBu, 56); EXPECT_LE(F.SelBu, 58); },
       [](const SingenKekka& k) {
         EXPECT_TRUE(k.succeeded);
         EXPECT_FALSE(Serves(3, F.SelBu));
         EXPECT_NE(FindZaiya(F, 7, F.SelBu), 0) << "free in his home city";
         EXPECT_EQ(F.BuFuman[F.SelBu], 0);
       }},
      // Never the player's generals.
      {33, [] { OnlyLordWithGenerals(3); }, [] { OnlyLordWithGenerals(5); }, nullptr, nullptr},
      {34, TheSouthernCities, [] { F.BuKyuyou[51] = F.BuKyuyou[52] = 6; F.BuKyuyou[53] = 5; },
       NoSubjects,
       [](const SingenKekka&) {
         for (int b : {51, 52, 53}) EXPECT_EQ(F.BuKyuyou[b], 6) << b;
       }},
      // Tired advisers do not count.
      {34, TheSouthernCities, [] { F.BuMibun[51] = 3; F.BuMibun[52] = 5; F.BuKyuyou[53] = 6; },
       nullptr, nullptr},
      {35, BorderCityOf3, [] { Teiketsu(L, 3); },
       [] { EXPECT_EQ(F.SelTo, 8); EXPECT_EQ(F.SelKun, 3); },
       [](const SingenKekka&) {
         // Lord 3 loses 1500 defence troops, 750 trained troops, 150 wall at city 8, 3000 gold and
         // 15 KunKaihatsu.
         EXPECT_EQ(F.KunShubiHei[3], 3500);
         EXPECT_EQ(F.KunKunrenHei[3], 7500 - 1500 * 50 / 100);
         EXPECT_EQ(F.ToshiJouheki[8], 350);
         EXPECT_EQ(F.KunKane[3], 7000);
         EXPECT_EQ(F.KunKaihatsu[3], 35);
       }},
      // Nearly all drilled: the whole training percentage takes a few trained troops too few,
      // and the trained troops stop at the troops left.
      {35,
       [] {
         BorderCityOf3();
         F.KunShubiHei[3] = 5000;
         F.KunKougekiHei[3] = 0;
         F.KunKunrenHei[3] = 4999;
         Recount(3);
       },
       [] { Teiketsu(L, 3); }, nullptr,
       [](const SingenKekka&) {
         EXPECT_EQ(F.KunShubiHei[3], 3500);
         EXPECT_EQ(F.KunKunrenHei[3], 3500);
       }},
      {36, ThreeCities, [] { F.ToshiKun[7] = 0; F.KunToshiSuu[L] = 2; }, NoSubjects,
       [](const SingenKekka&) { EXPECT_EQ(F.KunSihai[L], 100); }},
      {37, [] {}, [] { F.ToshiJouheki[2] = 499; }, [] { EXPECT_EQ(F.SelTo, 2); },
       [](const SingenKekka&) {
         // The maximum rises to ToshiJouhekiGen, 1000, and the walls follow; walls of 499 rule the
         // proposal out.
         EXPECT_EQ(F.ToshiJouhekiMax[2], 1000);
         EXPECT_EQ(F.ToshiJouheki[2], 1000);
       }},
      {38, [] { AppendZaiya(F, 7, 17); }, [] { RemoveZaiyaAt(F, 7, 1); },
       [] { EXPECT_EQ(F.SelTo, 7); EXPECT_EQ(F.SelBu, 17); },
       [](const SingenKekka& k) {
         EXPECT_TRUE(k.succeeded);
         EXPECT_TRUE(Serves(L, 17));
         EXPECT_EQ(F.ZaiyaSuu[7], 0);
       }},
      {39, [] { AppendKunBusho(F, 3, 17); F.BuFuman[17] = 40; },
       [] { RemoveKunBushoAt(F, 3, 5); AppendKunBusho(F, L, 17); },
       [] { EXPECT_EQ(F.SelKun, 3); EXPECT_EQ(F.SelBu, 17); },
       [](const SingenKekka& k) {
         EXPECT_TRUE(k.succeeded);
         EXPECT_TRUE(Serves(L, 17));
         EXPECT_FALSE(Serves(3, 17));
         EXPECT_EQ(F.BuFuman[17], 0);
       }},
      {40, [] { AppendZaiya(F, 9, 18); }, [] { RemoveZaiyaAt(F, 9, 1); },
       [] { EXPECT_EQ(F.SelTo, 9); EXPECT_EQ(F.SelBu, 18); },
       [](const SingenKekka&) { EXPECT_TRUE(Serves(L, 18)); }},
      {41, [] { AppendKunBusho(F, 4, 18); }, [] { RemoveKunBushoAt(F, 4, 5); },
       [] { EXPECT_EQ(F.SelKun, 4); EXPECT_EQ(F.SelBu, 18); },
       [](const SingenKekka&) {
         EXPECT_TRUE(Serves(L, 18));
         EXPECT_FALSE(Serves(4, 18));
       }},
      {42, [] { F.BuKyuyou[52] = 3; }, [] { F.BuKyuyou[52] = 6; F.BuKyuyou[g] = 2; },
       [] { EXPECT_EQ(F.SelBu, 52); },
       [](const SingenKekka&) { EXPECT_EQ(F.BuKyuyou[52], 6); }},
      {43, LiuBiaoInTheGame, [] { Teiketsu(L, 4); }, [] { EXPECT_EQ(F.SelKun, 4); },
       [](const SingenKekka& k) {
         // freed lists 17 and 19 in their list order, endsProposals is set, and both wait in a
         // city L does not own; L's list is back to 4.
         EXPECT_EQ(k.freed, (std::vector<int>{17, 19}));
         EXPECT_TRUE(k.endsProposals);
         ASSERT_NE(k.toshi, 0);
         EXPECT_NE(F.ToshiKun[k.toshi], L);
         EXPECT_NE(FindZaiya(F, k.toshi, 17), 0);
         EXPECT_NE(FindZaiya(F, k.toshi, 19), 0);
         EXPECT_EQ(F.KunBushoSuu[L], 4);
       }},
      {43, LiuBiaoInTheGame, [] { F.KunSeizon[4] = 0; }, nullptr, nullptr},
  };
  return cases;
}

std::string Named(const Case& c, int row) {
  // row counts from 1 over Cases(), so it tells rows of the same proposal apart.
  return "proposal " + std::to_string(c.p) + " (row " + std::to_string(row) + ")";
}

TEST(Proposals, EachFindsItsSubjectsActsOnThemAndKeepsTheStateWhole) {
  // Each row rebuilds the world, runs the set-up, checks phase 0, then, if there is an effect,
  // runs phase 1 and checks every invariant.
  int row = 0;
  for (const Case& c : Cases()) {
    ++row;
    SCOPED_TRACE(Named(c, row));
    BuildWorld();
    c.possible();
    // Stale subjects of an earlier proposal are wiped.
    F.SelKun = F.SelKun2 = F.SelBu = F.SelTo = F.SelTo2 = 99;
    // The snapshot is taken after the Sel fields are set to 99, so phase 0 must both choose and
    // clear.
    Form1 before = F;
    // A row whose set-up fails to make the proposal possible is reported and skipped, since its
    // later checks would mean nothing.
    if (!Possible(c.p)) {
      ADD_FAILURE() << "not possible";
      continue;
    }
    TakeChoices(before);
    EXPECT_TRUE(before == F) << "the check changes nothing but the subjects";
    // SelTo2 is checked for every row because no row's `subjects` does so.
    EXPECT_EQ(F.SelTo2, 0);
    if (c.subjects) c.subjects();
    if (!c.effect) continue;
    // Phase 1 runs right after the check, so it sees exactly the subjects phase 0 chose.
    const SingenKekka kekka = SingenJikkou(c.p, 1);
    c.effect(kekka);
    for (const std::string& broken : CheckInvariants(F)) ADD_FAILURE() << broken;
  }
}

// Only rows with `impossible` are run; the snapshot is taken after both set-ups, and the failed
// check must leave everything but the choices as it was.
TEST(Proposals, WithoutASubjectNothingIsProposedAndNothingChanges) {
  int row = 0;
  for (const Case& c : Cases()) {
    ++row;
    if (!c.impossible) continue;
    SCOPED_TRACE(Named(c, row));
    BuildWorld();
    c.possible();
    c.impossible();
    Form1 before = F;
    EXPECT_FALSE(Possible(c.p));
    TakeChoices(before);
    EXPECT_TRUE(before == F);
  }
}

TEST(Proposals, EveryKindHasARow) {
  // Each proposal number from 1 to kSingenKinds needs a row with an effect, so every kind is run
  // through phase 1 at least once.
  for (int p = 1; p <= kSingenKinds; ++p) {
    const bool found = std::any_of(Cases().begin(), Cases().end(),
                                   [p](const Case& c) { return c.p == p && c.effect; });
    EXPECT_TRUE(found) << "proposal " << p;
  }
}

TEST(Proposals, LordOneNeverHearsOfDiscordSown) {
  // With lord 1 acting, proposal 4 must fail for every seed from 1 to 200, so no draw in that span
  // makes it possible.
  for (int seed = 1; seed <= 200; ++seed) {
    BuildWorld();
    F.NowKun = 1;
    Rng().Seed(std::uint64_t(seed));
    EXPECT_FALSE(Possible(4)) << "seed " << seed;
  }
}

TEST(Proposals, FewLordsLeftRuleOutTheCallToArmsAndTheTwoTigers) {
  struct Row {
    int p;
    int lords;
    bool possible;
  } rows[] = {{22, 5, true}, {22, 4, false}, {22, 3, false},
              {18, 3, true}, {18, 2, false}, {18, 1, false}};
  for (const Row& r : rows) {
    BuildWorld();
    // The conditional is used only for its side effect, choosing the set-up by proposal number.
    r.p == 22 ? TraitorHoldsTheCapitals() : TwoTigers();
    F.TurnSuu = u8(r.lords);
    EXPECT_EQ(Possible(r.p), r.possible) << "proposal " << r.p << " with " << r.lords << " lords";
  }
}

TEST(Proposals, EmptyRangesDrawOne) {
  // Proposal 4 with strategy below the victim's virtue, the banquet of a lord without virtue, a
  // band of the brave led by a man of no might: each draw of an empty range counts as 1.
  BuildWorld();
  SeedFor({{15, Is(1)}});
  // This makes the draw range empty, and each of lord 1's three men still gains 3, one draw of 1
  // times 3.
  F.BuJintoku[45] = 9;  // 4 - 9 + 5 = 0
  ASSERT_TRUE(Possible(4));
  SingenJikkou(4, 1);
  for (int b : {46, 47, 48}) EXPECT_EQ(F.BuFuman[b], 3) << b;

  BuildWorld();
  UnhappyCourt();
  // L's lord general with BuJintoku 0 takes 5 from 51 (20 to 15) and from 53 (50 to 45).
  F.BuJintoku[F.KunBu[L]] = 0;
  ASSERT_TRUE(Possible(16));
  SingenJikkou(16, 1);
  EXPECT_EQ(F.BuFuman[51], 15);
  EXPECT_EQ(F.BuFuman[53], 45);

  BuildWorld();
  City3NextToCapital();
  F.BuBuyuu[g] = F.BuShogun[g] = 0;
  ASSERT_TRUE(Possible(26));
  SingenJikkou(26, 1);
  EXPECT_EQ(F.KunKane[3], 9000);
}

// ---- Full lists: the general stays where he was ----

void FillList(int k) {
  // General 150 is appended until AppendKunBusho returns false; the test relies on that result to
  // mean the list is full.
  while (AppendKunBusho(F, k, 150)) {
  }
}
void FillZaiya(int c) {
  while (AppendZaiya(F, c, 150)) {
  }
}

TEST(Proposals, AGeneralWhoWouldNotFitStaysWhereHeWas) {
  struct Row {
    int p;
    std::function<void()> setUp;
    std::function<void()> fill;
    int bu;
    std::function<bool()> stillThere;
  };
  // Each row fills where the general would have to go: L's list, city 7 (the BuShusshin home city
  // where proposal 33 frees a man) or L's city 2 for proposal 21.
  const Row rows[] = {
      {1, Poachable, [] { FillList(L); }, 56, [] { return Serves(3, 56); }},
      {9, FreeGeneralIn7, [] { FillList(L); }, kFree, [] { return FindZaiya(F, 7, kFree) != 0; }},
      {19, Rival3WithOneMan, [] { FillList(L); }, 56, [] { return Serves(3, 56); }},
      {38, [] { AppendZaiya(F, 7, 17); }, [] { FillList(L); }, 17,
       [] { return FindZaiya(F, 7, 17) != 0; }},
      {39, [] { AppendKunBusho(F, 3, 17); }, [] { FillList(L); }, 17, [] { return Serves(3, 17); }},
      {40, [] { AppendZaiya(F, 7, 18); }, [] { FillList(L); }, 18,
       [] { return FindZaiya(F, 7, 18) != 0; }},
      {41, [] { AppendKunBusho(F, 3, 18); }, [] { FillList(L); }, 18, [] { return Serves(3, 18); }},
      {33, Rival3WithOneMan, [] { FillZaiya(7); }, 56, [] { return Serves(3, 56); }},
      {21, [] { AppendZaiya(F, 9, kFree); }, [] { FillZaiya(L); }, kFree,
       [] { return FindZaiya(F, 9, kFree) != 0; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("proposal " + std::to_string(r.p));
    BuildWorld();
    r.setUp();
    r.fill();
    // L's count is read after filling, so the check below proves phase 1 added no one.
    const int listed = F.KunBushoSuu[L];
    ASSERT_TRUE(Possible(r.p));
    const SingenKekka kekka = SingenJikkou(r.p, 1);
    EXPECT_TRUE(r.stillThere());
    EXPECT_FALSE(Serves(L, r.bu));
    EXPECT_EQ(F.KunBushoSuu[L], listed);
    // Proposal 21's result is not checked for failure, since it moves a set of free generals; the
    // other rows must fail.
    if (r.p != 21) {
      EXPECT_FALSE(kekka.succeeded);
    }
  }
  // The sworn brothers, with every city they could go to full, stay together with L.
  BuildWorld();
  LiuBiaoInTheGame();
  // Every city L does not own is filled, leaving proposal 43 nowhere to send the pair, so freed is
  // empty and both stay.
  for (int c = 1; c <= kToshiLast; ++c)
    if (F.ToshiKun[c] != L) FillZaiya(c);
  ASSERT_TRUE(Possible(43));
  const SingenKekka kekka = SingenJikkou(43, 1);
  EXPECT_TRUE(kekka.freed.empty());
  EXPECT_TRUE(Serves(L, 17));
  EXPECT_TRUE(Serves(L, 19));
}

TEST(Proposals, TheBandLeavesButLiuBeiStaysAtTheHeadOfHisOwnList) {
  BuildWorld();
  LiuBiaoInTheGame();
  // Replacing L's lord general with 16 and appending 18 makes seven: the three freed in order 17,
  // 19, 18 leave 16, 51, 52 and 53.
  F.KunBusho[1][L] = 16;
  F.KunBu[L] = 16;
  F.BuMibun[16] = 1;
  AppendKunBusho(F, L, 18);
  ASSERT_TRUE(Possible(43));
  const SingenKekka kekka = SingenJikkou(43, 1);
  EXPECT_EQ(kekka.freed, (std::vector<int>{17, 19, 18}));
  EXPECT_EQ(F.KunBusho[1][L], 16);
  EXPECT_EQ(F.KunBushoSuu[L], 4);
  for (const std::string& broken : CheckInvariants(F)) ADD_FAILURE() << broken;

  // The lord alone does not make the band.
  BuildWorld();
  LiuBiaoInTheGame();
  // The lookups give the current slot, so the removals work whatever slot each general holds.
  RemoveKunBushoAt(F, L, FindKunBusho(F, L, 19));
  RemoveKunBushoAt(F, L, FindKunBusho(F, L, 17));
  F.KunBusho[1][L] = 16;
  F.KunBu[L] = 16;
  EXPECT_FALSE(Possible(43));
}

// ---- The computer lord's adoption ----

TEST(Proposals, AComputerLordAdoptsByHisGoldCitiesAndTheMonth) {
  struct Row {
    int p;
    int month;
    int cities;
    int gold;
    std::function<void()> also;
    int adopted;
  };
  // Two cities: high 12000 and low 2400, halved in the lean months.
  const std::vector<Row> rows = {
      {2, 4, 2, 2700, nullptr, 1},    {2, 4, 2, 2699, nullptr, 0},
      {3, 1, 2, 1500, nullptr, 1},    {3, 1, 2, 1499, nullptr, 0},
      {5, 4, 2, 2400, nullptr, 1},    {6, 4, 2, 2399, nullptr, 0},
      {8, 4, 2, 12500, nullptr, 1},   {8, 4, 2, 12499, nullptr, 0},
      {8, 3, 2, 6500, nullptr, 0},    {8, 6, 2, 6500, nullptr, 0},
      {8, 9, 2, 6500, nullptr, 0},    {8, 1, 2, 6500, nullptr, 1},
      {8, 2, 2, 6500, nullptr, 1},    {8, 7, 2, 6500, nullptr, 1},
      {8, 8, 2, 6499, nullptr, 0},    {8, 8, 2, 6500, nullptr, 1},
      {7, 4, 2, 2900, nullptr, 0},
      {7, 4, 2, 2900, [] { F.KunSouHeiK[L] = F.KunKibo[L]; }, 1},
      {11, 4, 2, 2400, nullptr, 0},   {11, 4, 2, 2401, nullptr, 1},
      {15, 4, 2, 2401, [] { F.KunSihai[L] = 70; }, 0},
      {15, 4, 7, 0, [] { F.KunSihai[L] = 70; }, 1},
      {12, 4, 2, 2401, [] { F.KunSouHeiK[L] = 15; }, 1},
      {12, 4, 2, 2401, [] { F.KunSouHeiK[L] = 16; }, 0},
      {13, 4, 2, 2401, [] { F.KunKunren[L] = 69; }, 1},
      {13, 4, 2, 2401, [] { F.KunKunren[L] = 70; }, 0},
      {18, 4, 2, 12300, nullptr, 1},  {22, 4, 2, 12299, nullptr, 0},
      {30, 4, 2, 13000, [] { F.SelKun = 3; }, 1},
      {30, 4, 2, 3400, [] { F.SelKun = 3; F.KunKane[3] = 1999; }, 1},
      {30, 4, 2, 3400, [] { F.SelKun = 3; F.KunKane[3] = 2000; }, 0},
      {38, 4, 2, 300, nullptr, 1},    {41, 4, 2, 299, nullptr, 0},
      // The last row of the table: 300 for each city.
      {32, 4, 2, 600, nullptr, 1},    {32, 4, 2, 599, nullptr, 0},
      {43, 1, 7, 2100, nullptr, 1},   {1, 1, 7, 2099, nullptr, 0},
  };
  for (const Row& r : rows) {
    BuildWorld();
    // L already holds city 2, so cities-1 more are given from 6 upward; for cities 7 that is 6 to
    // 11.
    for (int c = 6; c < 6 + r.cities - 1; ++c) GiveCity(L, c);
    // This assert guards the loop's count before any gold threshold is judged.
    ASSERT_EQ(F.KunToshiSuu[L], r.cities);
    F.Tsuki = u8(r.month);
    F.KunKane[L] = r.gold;
    if (r.also) r.also();
    EXPECT_EQ(SingenSaiyou(r.p), r.adopted)
        << "proposal " << r.p << " in month " << r.month << " with " << r.gold << " gold";
  }
}

// A seeded draw over 10 of 3 adopts proposal 17 and one of 4 does not.
TEST(Proposals, AnAllianceProposalIsAdoptedThreeTimesInTen) {
  BuildWorld();
  SeedFor({{10, Is(3)}});
  EXPECT_EQ(SingenSaiyou(17), 1);
  SeedFor({{10, Is(4)}});
  EXPECT_EQ(SingenSaiyou(17), 0);
}

// ---- Hearing a proposer ----

void SlotsOf(int bu, int p) {
  // All 20 BuSingen slots of the general are filled, so whichever slot SingenCheck reads gives p;
  // 0 leaves him nothing to propose.
  for (int r = 1; r <= 20; ++r) F.BuSingen[r][bu] = p;
}

TEST(Proposals, AGeneralWithNoProposalsNeverProposes) {
  BuildWorld();
  SlotsOf(g, 0);
  const Form1 before = F;
  // A hundred calls must all return 0 and leave F unchanged.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(SingenCheck(), 0);
  EXPECT_TRUE(before == F);
}

TEST(Proposals, AProposalNobodyCanPayForIsNotMade) {
  BuildWorld();
  PlayerActs();
  // L is the player, and proposal 11 costs the default 300, so 299 gold stops it without anger,
  // and 300 lets g propose it.
  SlotsOf(g, 11);
  F.KunKane[L] = 299;
  EXPECT_EQ(SingenCheck(), 0);
  EXPECT_EQ(F.SingenNow, 0);
  EXPECT_EQ(F.BuFuman[g], 0);
  F.KunKane[L] = 300;
  EXPECT_EQ(SingenCheck(), 11);
  EXPECT_EQ(F.SingenNow, 11);
  EXPECT_EQ(F.SingenBu, g);
}

TEST(Proposals, AComputerLordsRejectionAngersTheProposer) {
  struct Row {
    int mibun;
    int gold;
    int proposal;
    int fuman;
  } rows[] = {{2, 6499, 0, 5}, {3, 6499, 0, 15}, {5, 6499, 0, 15}, {2, 6500, 8, 0}};
  for (const Row& r : rows) {
    BuildWorld();
    // L holds one city here, so the threshold at month 4 is 6500; at 6499 the proposal is
    // rejected, BuMibun 2 gains 5 BuFuman and 3 or 5 gains 15, and gold is never touched.
    SlotsOf(g, 8);  // stronger walls: 6000 a city and 500 more
    F.BuMibun[g] = r.mibun;
    F.KunKane[L] = r.gold;
    EXPECT_EQ(SingenCheck(), r.proposal);
    EXPECT_EQ(F.BuFuman[g], r.fuman) << "status " << r.mibun << ", gold " << r.gold;
    EXPECT_EQ(F.KunKane[L], r.gold) << "nothing is paid by the check";
  }
}

TEST(Proposals, WangLeiMarksEveryOtherProposalToThePlayer) {
  // The lambda lists 89 with L, makes him the only proposer of 11, and seeds the second draw over
  // 100 to land at or under 50 or above it; it returns SakasaFlg.
  const auto hear = [](int lord, bool drawLow) {
    BuildWorld();
    F.MyKun = u8(lord);
    AppendKunBusho(F, L, 89);
    F.SingenBusho[1] = 89;
    SlotsOf(89, 11);
    SeedFor({{20, Any()}, {100, drawLow ? AtMost(50) : Above(50)}});
    EXPECT_EQ(SingenCheck(), 11);
    EXPECT_EQ(F.SingenBu, 89);
    return F.SakasaFlg;
  };
  EXPECT_TRUE(hear(L, true));
  EXPECT_FALSE(hear(L, false));
  EXPECT_FALSE(hear(5, true)) << "only to the player";
  // Another proposer is never marked.
  BuildWorld();
  PlayerActs();
  SlotsOf(g, 11);
  SeedFor({{20, Any()}, {100, AtMost(50)}});
  EXPECT_EQ(SingenCheck(), 11);
  EXPECT_FALSE(F.SakasaFlg);
}

TEST(Proposals, RejectedWangLeiLeavesThePlayerForGood) {
  BuildWorld();
  PlayerActs();
  AppendKunBusho(F, L, 89);
  AppendKunBusho(F, L, 120);
  // The list reads 50, 51, 89, 53, 52, 120, so the removal must close a gap in the middle while
  // slot 1 keeps 50.
  std::swap(F.KunBusho[3][L], F.KunBusho[5][L]);  // 89 stands in the middle of the list
  OuruiJoseki();
  EXPECT_FALSE(Serves(L, 89));
  EXPECT_EQ(F.KunBushoSuu[L], 5);
  EXPECT_EQ(F.KunBusho[1][L], 50);
  for (int b : {51, 52, 53, 120}) EXPECT_TRUE(Serves(L, b)) << b;
  for (const std::string& broken : CheckInvariants(F)) ADD_FAILURE() << broken;
}

TEST(Proposals, OnlyAComputerLordPaysHereThePlayerOnScreen) {
  BuildWorld();
  // A computer lord pays the 500 of proposal 18 here; once L is the player, the same call leaves
  // his gold alone.
  SingenHiShiharai(18);
  EXPECT_EQ(F.KunKane[L], 9500);
  PlayerActs();
  SingenHiShiharai(18);
  EXPECT_EQ(F.KunKane[L], 9500);
}

// ---- The real campaign ----

TEST(Proposals, YearsOfAdoptedProposalsKeepTheRealCampaignWhole) {
  // Six years of months run in the order the campaign uses, and every proposal heard is adopted by
  // phase 1 and paid for.
  StartRealGame(23);
  std::vector<int> heard(kSingenKinds + 1, 0);
  for (int month = 1; month <= 6 * 12; ++month) {
    NextMonth();
    FreeGeneralsMonthClose();
    MonthlyCount();
    MonthlyEventRules();
    ChangeTurn();
    // TurnNo is reset before NextTurn is polled; NextTurn returning true ends the month.
    F.TurnNo = 0;
    while (!NextTurn()) {
      const int lord = F.NowKun;
      // A lord with KunSeizon other than 1 is skipped without hearing proposals.
      if (F.KunSeizon[lord] != 1) continue;
      SetTarget(lord);
      KetteiSinB();
      for (F.SingenNo = 1; F.SingenNo <= F.SingenSuu; ++F.SingenNo) {
        const int p = SingenCheck();
        if (p == 0) continue;
        ++heard[std::size_t(p)];
        // The proposer is saved before phase 1 and passed to SingenFuman after it.
        const int proposer = F.SingenBu;
        const SingenKekka kekka = SingenJikkou(p, 1);
        SingenFuman(0, proposer);
        // The player adopts everything, and his cost is counted down on screen.
        if (lord == F.MyKun) F.KunKane[lord] -= F.SingenHi[p];
        SingenHiShiharai(p);
        // The mark is cleared so that it cannot carry to the next proposal.
        F.SakasaFlg = false;
        const std::vector<std::string> broken = CheckInvariants(F);
        ASSERT_TRUE(broken.empty()) << "proposal " << p << " of lord " << lord << " in year "
                                    << int(F.Nen) << ": " << broken.front();
        EXPECT_GE(F.KunKane[lord], 0) << "proposal " << p;
        // A result with endsProposals, as proposal 43 gives, ends this lord's proposals for the
        // turn.
        if (kekka.endsProposals) break;
      }
      F.SingenNo = 0;
    }
  }
  // Fifteen or more different kinds must have been heard, so that the invariant checks covered a
  // spread of effects.
  const int kinds = int(std::count_if(heard.begin() + 1, heard.end(), [](int n) { return n > 0; }));
  EXPECT_GE(kinds, 15) << "the campaign heard too few kinds of proposal to prove much";
}

}  // namespace
