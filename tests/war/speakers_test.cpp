// Who speaks the field battle's set speeches, and which words the loser and the winner of a war
// say for each result.
#include <gtest/gtest.h>

#include <initializer_list>

#include "field/speakers.h"
#include "state/form1.h"

namespace {

using namespace velmora;

constexpr int kKou = 3, kShu = 7;
constexpr int kKouCommander = 21, kShuCommander = 44;

struct Words {
  std::initializer_list<int> codes;
  int loser, winner;
  int loserAfterPlan;  // the loser's words when a plan has just wiped out an army
};

// Every row of the table, with each code it holds.
const Words kWords[] = {
    {{2, 32}, 301, 321, 301},
    {{7, 37}, 302, 322, 302},
    {{11, 13, 16, 18, 21, 23, 26, 28}, 309, 329, 309},
    {{12, 22}, 303, 323, 303},
    {{17, 27}, 304, 324, 304},
    {{40, 50}, 306, 326, 0},
    {{41, 51}, 307, 327, 311},
    {{42, 52}, 308, 328, 312},
    {{61, 71}, 310, 330, 310},
    {{62, 72}, 305, 325, 305},
    {{81, 84}, 0, 331, 0},
    {{82, 83}, 314, 332, 314},
    {{0, 1, 3, 31, 33, 100, 255}, 0, 0, 0},
};

TEST(BattleWords, TheLoserAndTheWinnerSpeakByTheResult) {
  for (const Words& row : kWords) {
    for (int code : row.codes) {
      F = Form1{};
      F.SenKekka = u8(code);
      EXPECT_EQ(MakeSerifu(), row.loser) << "result " << code;
      EXPECT_EQ(KachiSerifu(), row.winner) << "result " << code;
      F.KeiryakuZenmetsu = true;
      EXPECT_EQ(MakeSerifu(), row.loserAfterPlan) << "result " << code << " after a plan";
      EXPECT_EQ(KachiSerifu(), row.winner) << "result " << code << " after a plan";
    }
  }
}

class SetSpeeches : public ::testing::Test {
 protected:
  void SetUp() override {
    F = Form1{};
    F.KouKun = kKou;
    F.ShuKun = kShu;
    F.ButaiBu[1][kKou] = kKouCommander;
    F.ButaiBu[1][kShu] = kShuCommander;
    F.ButaiBu[2][kShu] = 45;  // a wing leader, who never speaks the set speeches
  }
  // The speaker and, where the phase sets them, the acting and the other side.
  void Expect(int phase, int side, int acting, int other) {
    F.YasenPhase = i16(phase);
    F.KoudouKun = F.AiteKun = 0;
    SerifuHensuu();
    const int commander = side == kKou ? kKouCommander : kShuCommander;
    EXPECT_EQ(F.HanashiteKun, side) << "phase " << phase;
    EXPECT_EQ(F.SelBu, commander) << "phase " << phase;
    EXPECT_EQ(F.KoudouKun, acting) << "phase " << phase;
    EXPECT_EQ(F.AiteKun, other) << "phase " << phase;
  }
};

TEST_F(SetSpeeches, EachPhaseHasItsSpeaker) {
  F.MyKun = kKou;
  Expect(1, kKou, 0, 0);     // the attacker opens
  Expect(11, kShu, 0, 0);    // then the defender
  // The defender acts first in each time of day, the attacker second.
  for (int phase = 100; phase <= 900; phase += 100) {
    Expect(phase, kShu, kShu, kKou);
    Expect(phase + 50, kKou, kKou, kShu);
  }
  Expect(1000, kKou, 0, 0);          // nightfall: the player's commander
  Expect(1050, kKou, kKou, kShu);    // the night is the player's to act in
  // At dawn the defender speaks, as in the slot the day begins with.
  Expect(1100, kShu, kShu, kKou);

  // The player defending: the night is his again.
  F.MyKun = kShu;
  Expect(1000, kShu, 0, 0);
  Expect(1050, kShu, kShu, kKou);
  Expect(1100, kShu, kShu, kKou);
}

TEST_F(SetSpeeches, AnEmptyCommandersSlotSpeaksAsNobody) {
  F.ButaiBu[1][kShu] = 0;
  F.SelBu = 99;
  F.YasenPhase = 11;
  SerifuHensuu();
  EXPECT_EQ(F.HanashiteKun, kShu);
  EXPECT_EQ(F.SelBu, 0);
}

}  // namespace
