// The game state: the membership lists of where a general is, and the invariant checker.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "state/form1.h"
#include "state/form1_fields.h"
#include "state/invariants.h"
#include "state/lists.h"

namespace {

using namespace velmora;

// A small consistent world. Lord 1 (general 1, capital 1) owns cities 1 and 2 and serves with
// general 2; lord 2 (general 5, capital 3) owns city 3; they are allied for 12 months. General 7
// is free in city 4, general 8 waits, general 9 is a child. Everything else is empty.
std::unique_ptr<Form1> Consistent() {
  auto f = std::make_unique<Form1>();
  f->KunSeizon[1] = f->KunSeizon[2] = 1;
  f->KunBu[1] = 1;
  f->KunBu[2] = 5;
  f->KunHonkyo[1] = 1;
  f->KunHonkyo[2] = 3;
  f->ToshiKun[1] = f->ToshiKun[2] = 1;
  f->ToshiKun[3] = 2;
  f->KunToshiSuu[1] = 2;
  f->KunToshiSuu[2] = 1;
  AppendKunBusho(*f, 1, 1);
  AppendKunBusho(*f, 1, 2);
  AppendKunBusho(*f, 2, 5);
  AppendZaiya(*f, 4, 7);
  AppendTaiki(*f, 8);
  AppendKobusho(*f, 9);
  f->Doumei[1][2] = f->Doumei[2][1] = 1;
  f->DoumeiKikan[1][2] = f->DoumeiKikan[2][1] = 12;
  for (int c = 1; c <= kToshiLast; ++c) {
    f->ToshiJouheki[c] = 200;
    f->ToshiJouhekiMax[c] = 300;
    f->ToshiJouhekiGen[c] = 500;
    f->ToshiKibo[c] = 6;
    f->ToshiKiboMax[c] = 10;
  }
  for (int k = 1; k <= 2; ++k) {
    f->KunKougekiHei[k] = 2000;
    f->KunShubiHei[k] = 1500;
    f->KunKunrenHei[k] = 3500;  // all troops trained is still allowed
    f->KunKaihatsu[k] = 100;
    f->KunSihai[k] = 60;
    f->KunMeisei[k] = 0;
  }
  for (auto& rest : f->BuKyuyou) rest = 6;
  f->BuKyuyou[2] = -1;  // chosen for a sortie
  return f;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

TEST(Invariants, ConsistentWorldAndEmptyStatePass) {
  EXPECT_EQ(Joined(CheckInvariants(*Consistent())), "");
  // Before a new game is set up nothing is in the game, and all of it is zero.
  EXPECT_EQ(Joined(CheckInvariants(*std::make_unique<Form1>())), "");
}

struct Breakage {
  const char* what;
  std::function<void(Form1&)> breakIt;
  std::vector<std::string> expected;  // each must be one of the reported sentences
};

TEST(Invariants, EachBrokenRuleIsReportedByName) {
  const std::vector<Breakage> cases = {
      {"city count", [](Form1& f) { f.KunToshiSuu[1] = 3; },
       {"lord 1 owns 2 cities but his city count KunToshiSuu is 3"}},
      {"city changes owner without the counts",
       [](Form1& f) { f.ToshiKun[2] = 2; },
       {"lord 1 owns 1 cities but his city count KunToshiSuu is 2",
        "lord 2 owns 2 cities but his city count KunToshiSuu is 1"}},
      {"capital not his", [](Form1& f) { f.KunHonkyo[2] = 2; },
       {"lord 2 does not own his capital city 2 (its owner is 1)"}},
      {"no capital", [](Form1& f) { f.KunHonkyo[2] = 0; },
       {"lord 2 has capital 0, which is no city"}},
      {"owner is no lord", [](Form1& f) { f.ToshiKun[4] = 16; },
       {"city 4 is owned by 16, which is no lord"}},
      {"lord not at the head of his generals",
       [](Form1& f) { std::swap(f.KunBusho[1][1], f.KunBusho[2][1]); },
       {"lord 1 is general 1 but position 1 of his generals holds general 2"}},
      {"a general sent out but still on his lord's list", [](Form1& f) { f.ButaiBu[2][1] = 2; },
       {"general 2 is in the generals of lord 1 at position 2 and also in army slot 2 of lord 1"}},
      {"a lord in his army's lead and on his list", [](Form1& f) { f.ButaiBu[1][2] = 5; },
       {"general 5 is in the generals of lord 2 at position 1 and also in army slot 1 of lord 2"}},
      {"a prisoner still serving", [](Form1& f) {
         f.HokakuSuu[2] = 2;
         f.HokakuBu[2][2] = 2;  // the first prisoner dealt with leaves a 0 behind
       },
       {"general 2 is in the generals of lord 1 at position 2 and also in prisoner 2 of lord 2"}},
      {"lord in the game with no generals", [](Form1& f) { f.KunBushoSuu[2] = 0; },
       {"lord 2 is in the game but has no generals (KunBushoSuu is 0)"}},
      {"serving and waiting", [](Form1& f) { AppendTaiki(f, 2); },
       {"general 2 is in the generals of lord 1 at position 2 and also in the waiting generals "
        "at position 2"}},
      {"twice free in one city", [](Form1& f) { AppendZaiya(f, 4, 7); },
       {"general 7 is in the free generals of city 4 at position 1 and also in the free "
        "generals of city 4 at position 2"}},
      {"free and a child", [](Form1& f) { AppendKobusho(f, 7); },
       {"general 7 is in the free generals of city 4 at position 1 and also in the children "
        "at position 2"}},
      {"serving two lords", [](Form1& f) { AppendKunBusho(f, 2, 2); },
       {"general 2 is in the generals of lord 1 at position 2 and also in the generals of lord "
        "2 at position 2"}},
      {"hole inside a list", [](Form1& f) { f.Taiki[1] = 0; },
       {"the waiting generals at position 1 holds 0, which is no general"}},
      {"count beyond the list",
       [](Form1& f) {
         while (AppendKobusho(f, 98 + f.KobushoSuu)) {
         }
         f.KobushoSuu = 101;
       },
       {"the children counts 101 entries, outside 0..100"}},
      {"negative count", [](Form1& f) { f.TaikiSuu = -1; },
       {"the waiting generals counts -1 entries, outside 0..200"}},
      {"one-sided alliance", [](Form1& f) { f.Doumei[2][1] = 0; },
       {"the alliance of lords 1 and 2 is 1 one way and 0 the other"}},
      {"one-sided alliance term", [](Form1& f) { f.DoumeiKikan[2][1] = 11; },
       {"the alliance of lords 1 and 2 runs 12 months one way and 11 the other"}},
      {"allied with himself", [](Form1& f) { f.Doumei[3][3] = 1; },
       {"lord 3 is allied with himself"}},
      {"wall above ceiling", [](Form1& f) { f.ToshiJouheki[5] = 301; },
       {"city 5 has wall 301 above its ceiling 300"}},
      {"ceiling above limit", [](Form1& f) { f.ToshiJouhekiMax[6] = 501; },
       {"city 6 has wall ceiling 501 above its limit 500"}},
      {"scale above limit", [](Form1& f) { f.ToshiKibo[21] = 11; },
       {"city 21 has scale 11 above its limit 10"}},
      {"more trained than troops", [](Form1& f) { f.KunKunrenHei[2] = 3501; },
       {"lord 2 has 3501 trained troops but only 3500 troops"}},
      {"development", [](Form1& f) { f.KunKaihatsu[1] = 101; },
       {"lord 1 has development KunKaihatsu 101, outside 0..100"}},
      {"control", [](Form1& f) { f.KunSihai[15] = -1; },
       {"lord 15 has control KunSihai -1, outside 0..100"}},
      {"fame", [](Form1& f) { f.KunMeisei[2] = 101; },
       {"lord 2 has fame KunMeisei 101, outside 0..100"}},
      {"rest too low", [](Form1& f) { f.BuKyuyou[203] = -2; },
       {"general 203 has rest level -2, outside -1..6"}},
      {"rest too high", [](Form1& f) { f.BuKyuyou[1] = 7; },
       {"general 1 has rest level 7, outside -1..6"}},
  };
  for (const auto& c : cases) {
    auto f = Consistent();
    c.breakIt(*f);
    EXPECT_EQ(Joined(CheckInvariants(*f)), Joined(c.expected)) << c.what;
  }
}

TEST(Invariants, FallenLordIsNotCheckedForOwnershipOrHisOwnPlace) {
  // Between his fall and the change of owner, a gone lord may still be named by his cities.
  auto f = Consistent();
  f->KunSeizon[2] = 0;
  f->KunToshiSuu[2] = 0;
  f->KunHonkyo[2] = 0;
  f->KunBushoSuu[2] = 0;
  f->KunBusho[1][2] = 0;
  EXPECT_EQ(Joined(CheckInvariants(*f)), "");
}

TEST(Invariants, DuringAWarALordMayLeadHisArmyOrHoldHisCityAndHisTroopsMayBeInTheField) {
  // Lord 2 attacks lord 1: he leads his army himself, his roster left empty, and his troops
  // march; lord 1 holds the city himself and keeps his place.
  auto f = Consistent();
  f->KouKun = 2;
  f->ShuKun = 1;
  f->ButaiBu[1][2] = 5;
  f->KunBushoSuu[2] = 0;
  f->KunBusho[1][2] = 0;
  f->ButaiBu[9][1] = 1;  // holding his city, he stays at the head of his list too
  f->ShutsuHei[2] = 2000;
  f->KunKougekiHei[2] = 0;
  EXPECT_EQ(Joined(CheckInvariants(*f)), "");
  // Once the war is over the same state is broken: he must be home.
  f->KouKun = f->ShuKun = 0;
  EXPECT_NE(Joined(CheckInvariants(*f)), "");
}

// ---- The membership lists ----

struct PackedList {
  const char* name;
  const char* countName;
  int bound;
  std::function<bool(Form1&, int)> append;
  std::function<bool(Form1&, int)> removeAt;
  std::function<int(const Form1&, int)> find;
  std::function<int(const Form1&)> count;
  std::function<int(const Form1&, int)> at;
};

// Lord 3's generals and city 21's free generals: the last entity of a kind catches a list
// stored along the wrong index.
const std::vector<PackedList>& Lists() {
  static const std::vector<PackedList> lists = {
      {"KunBusho", "KunBushoSuu", kKunBushoBound,
       [](Form1& f, int bu) { return AppendKunBusho(f, 15, bu); },
       [](Form1& f, int p) { return RemoveKunBushoAt(f, 15, p); },
       [](const Form1& f, int bu) { return FindKunBusho(f, 15, bu); },
       [](const Form1& f) { return int(f.KunBushoSuu[15]); },
       [](const Form1& f, int p) { return int(f.KunBusho[p][15]); }},
      {"Zaiya", "ZaiyaSuu", kZaiyaBound,
       [](Form1& f, int bu) { return AppendZaiya(f, 21, bu); },
       [](Form1& f, int p) { return RemoveZaiyaAt(f, 21, p); },
       [](const Form1& f, int bu) { return FindZaiya(f, 21, bu); },
       [](const Form1& f) { return int(f.ZaiyaSuu[21]); },
       [](const Form1& f, int p) { return int(f.Zaiya[p][21]); }},
      {"Taiki", "TaikiSuu", kTaikiBound, AppendTaiki, RemoveTaikiAt, FindTaiki,
       [](const Form1& f) { return int(f.TaikiSuu); },
       [](const Form1& f, int p) { return int(f.Taiki[p]); }},
      {"Kobusho", "KobushoSuu", kKobushoBound, AppendKobusho, RemoveKobushoAt, FindKobusho,
       [](const Form1& f) { return int(f.KobushoSuu); },
       [](const Form1& f, int p) { return int(f.Kobusho[p]); }},
  };
  return lists;
}

// What the declaration of each numeric field allows: the size of its first index (1 for a
// scalar) and the largest value one entry holds.
struct Room {
  std::size_t firstSize;
  std::int64_t largest;
};
std::map<std::string, Room> DeclaredRoom() {
  std::map<std::string, Room> room;
  ForEachField(*std::make_unique<Form1>(), [&](const FieldInfo& field, const auto& member) {
    using Type = FieldType<std::remove_cvref_t<decltype(member)>>;
    using Element = typename Type::Element;
    if constexpr (std::is_arithmetic_v<Element>) {
      std::size_t firstSize = 1;
      if constexpr (Type::kIndexes > 0) firstSize = Type::kSizes[0];
      room[field.name] = {firstSize, std::int64_t(std::numeric_limits<Element>::max())};
    }
  });
  return room;
}

// Appending stops at the bound, so the positions 1..bound must exist, the count must be able to
// say the bound and every entry must hold the last general's number.
TEST(MembershipLists, DeclaredWithRoomForTheirBound) {
  const auto room = DeclaredRoom();
  for (const auto& list : Lists()) {
    ASSERT_TRUE(room.count(list.name) && room.count(list.countName)) << list.name;
    EXPECT_EQ(room.at(list.name).firstSize, std::size_t(list.bound) + 1) << list.name;
    EXPECT_GE(room.at(list.name).largest, kBushoLast) << list.name;
    EXPECT_GE(room.at(list.countName).largest, list.bound) << list.countName;
  }
}

TEST(MembershipLists, AnEntryThatWouldNotFitIsRefused) {
  for (const auto& list : Lists()) {
    auto f = std::make_unique<Form1>();
    for (int i = 1; i <= list.bound; ++i) {
      ASSERT_TRUE(list.append(*f, 1 + (i - 1) % kBushoLast)) << list.name << " entry " << i;
    }
    EXPECT_FALSE(list.append(*f, 203)) << list.name;  // the 201st, the 51st, ...
    EXPECT_EQ(list.count(*f), list.bound) << list.name;
    EXPECT_EQ(list.at(*f, list.bound), 1 + (list.bound - 1) % kBushoLast) << list.name;
    EXPECT_EQ(list.find(*f, 203), 0) << list.name;
  }
}

TEST(MembershipLists, RemovalMovesTheLastEntryIntoTheGap) {
  for (const auto& list : Lists()) {
    auto f = std::make_unique<Form1>();
    for (int bu : {11, 12, 13, 14}) ASSERT_TRUE(list.append(*f, bu)) << list.name;

    ASSERT_TRUE(list.removeAt(*f, 2)) << list.name;
    EXPECT_EQ(list.count(*f), 3) << list.name;
    EXPECT_EQ(list.at(*f, 1), 11) << list.name;
    EXPECT_EQ(list.at(*f, 2), 14) << list.name;
    EXPECT_EQ(list.at(*f, 3), 13) << list.name;
    EXPECT_EQ(list.at(*f, 4), 0) << list.name << ": the old last position is cleared";
    EXPECT_EQ(list.find(*f, 12), 0) << list.name;
    EXPECT_EQ(list.find(*f, 13), 3) << list.name;

    ASSERT_TRUE(list.removeAt(*f, 3)) << list.name << ": the last entry itself";
    EXPECT_EQ(list.count(*f), 2) << list.name;
    EXPECT_EQ(list.at(*f, 3), 0) << list.name;

    for (int outside : {0, 3, -1}) {
      EXPECT_FALSE(list.removeAt(*f, outside)) << list.name << " position " << outside;
    }
    EXPECT_EQ(list.count(*f), 2) << list.name;
    EXPECT_EQ(list.at(*f, 0), 0) << list.name << ": position 0 stays none";
  }
}

TEST(MembershipLists, RefusesNumbersThatAreNoEntity) {
  for (const auto& list : Lists()) {
    auto f = std::make_unique<Form1>();
    EXPECT_FALSE(list.append(*f, 0)) << list.name;
    EXPECT_FALSE(list.append(*f, kBushoLast + 1)) << list.name;
    EXPECT_EQ(list.count(*f), 0) << list.name;
  }
  auto f = std::make_unique<Form1>();
  EXPECT_FALSE(AppendKunBusho(*f, 0, 1));
  EXPECT_FALSE(AppendKunBusho(*f, kKunLast + 1, 1));
  EXPECT_FALSE(AppendZaiya(*f, 0, 1));
  EXPECT_FALSE(AppendZaiya(*f, kToshiLast + 1, 1));
  EXPECT_EQ(FindKunBusho(*f, kKunLast + 1, 1), 0);
  EXPECT_EQ(FindZaiya(*f, 0, 1), 0);
  EXPECT_EQ(f->KunBushoSuu[0], 0);
  EXPECT_EQ(f->ZaiyaSuu[0], 0);
}

TEST(MembershipLists, DamagedCountsAreNeitherGrownNorShrunk) {
  auto f = std::make_unique<Form1>();
  f->ZaiyaSuu[3] = 255;  // a u8 count from a damaged save
  f->TaikiSuu = -4;
  f->KobushoSuu = 30000;
  EXPECT_FALSE(AppendZaiya(*f, 3, 1));
  EXPECT_FALSE(RemoveZaiyaAt(*f, 3, 1));
  EXPECT_FALSE(AppendTaiki(*f, 1));
  EXPECT_FALSE(RemoveTaikiAt(*f, 1));
  EXPECT_FALSE(AppendKobusho(*f, 1));
  EXPECT_FALSE(RemoveKobushoAt(*f, 1));
  EXPECT_EQ(FindKobusho(*f, 0), 1) << "a search stays inside the list's size";
  EXPECT_EQ(f->ZaiyaSuu[3], 255);
  EXPECT_EQ(f->TaikiSuu, -4);
  EXPECT_EQ(f->KobushoSuu, 30000);
}

TEST(Form1, ACopyIsEqualUntilAnyFieldChanges) {
  const auto original = Consistent();
  auto copy = std::make_unique<Form1>(*original);
  EXPECT_TRUE(*copy == *original);
  copy->BuName[203] = "x";  // the last general's name: a text, far down the record
  EXPECT_FALSE(*copy == *original);
  *copy = *original;
  copy->GaitouBu[200] = 1;  // the last field of all
  EXPECT_FALSE(*copy == *original);
}

TEST(Form1, ResetByAssignmentClearsEveryList) {
  F = *Consistent();
  ASSERT_EQ(F.KunBushoSuu[1], 2);
  F = Form1{};
  EXPECT_EQ(F.KunBushoSuu[1], 0);
  EXPECT_EQ(F.KunBusho[2][1], 0);
  EXPECT_EQ(F.TaikiSuu, 0);
  EXPECT_EQ(F.Zaiya[1][4], 0);
}

}  // namespace
