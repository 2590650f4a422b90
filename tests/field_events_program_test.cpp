// The battle's events played by the program itself: 曹操 marches on 洛陽 with an officer at his
// side and an ally's general on the way; in his first slot the relief force arrives and attacks,
// and his officer, eager for a fight, duels 董卓's first officer to the end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "player_war_script.h"

namespace {

using FieldEventsProgram = PlayerWarProgram;

constexpr int kCaoCao = 7, kDongZhuo = 8;
constexpr int kCommander = 34;   // 曹仁, the player's 大将
constexpr int kOfficer = 33;     // the player's officer, slot 5
constexpr int kFoesOfficer = 50; // 董卓's first officer, slot 5
constexpr int kReliefGeneral = 1;

// 曹操's army: 曹仁 in command, a left wing, an officer in slot 5, sixty thousand men.
const std::string kArmyWithAnOfficer = kLargeArmiesDeclared + kCommanderAndWing +
                                       "click-com 72\nwait-input\nclick-com 53\nwait-input\n" +
                                       kEveryMan + "click-com 51\nwait-input\n";

TEST_F(FieldEventsProgram, AReliefForceArrivesAndTwoEagerOfficersFightItOut) {
  Run(kArmyWithAnOfficer + "dump before\n" +
      "set IkkiYoku[33] 100\nset IkkiYoku[50] 100\n"
      "set EngunKun[7] 1\nset EngunBu[7] 1\nset EngunJoutai[7] 1\nset EngunTouchaku[7] 1\n"
      "set EngunTettai[7] 30\n"
      "click-com 203\nwait-input\nshot battle_after_duel\ndump after\n");
  const std::string before = Dump("before");
  ASSERT_EQ(ArrayRow(before, "ButaiBu", 5)[kCaoCao], kOfficer);
  ASSERT_EQ(ArrayRow(before, "ButaiBu", 5)[kDongZhuo], kFoesOfficer);
  ASSERT_EQ(Field(before, "YasenPhase"), 150) << "the player's first slot";

  std::vector<Speech> events;
  for (const Speech& s : Speeches())
    if ((s.mode >= 396 && s.mode <= 400) || (s.mode >= 505 && s.mode <= 516) ||
        (s.mode >= 751 && s.mode <= 759))
      events.push_back(s);
  ASSERT_GE(events.size(), 5u);
  // The relief force: its general greets, the 大将 welcomes him, he attacks.
  EXPECT_EQ(events[0].mode, 396);
  EXPECT_EQ(events[0].speaker, kReliefGeneral);
  EXPECT_EQ(events[0].side, kCaoCao);
  EXPECT_EQ(events[1].mode, 397);
  EXPECT_EQ(events[1].speaker, kCommander);
  EXPECT_EQ(events[2].mode, 398);
  EXPECT_EQ(events[2].speaker, kReliefGeneral);
  // The duel: the challenge, its acceptance, the rounds turn about.
  EXPECT_EQ(events[3].mode, 505);
  EXPECT_EQ(events[3].speaker, kOfficer);
  EXPECT_EQ(events[4].mode, 506);
  EXPECT_EQ(events[4].speaker, kFoesOfficer);
  EXPECT_EQ(events[4].side, kDongZhuo);
  std::size_t i = 5;
  for (int round = 1; i < events.size() && events[i].mode >= 751; ++i, ++round)
    EXPECT_EQ(events[i].speaker, round % 2 == 1 ? kOfficer : kFoesOfficer) << "round " << round;
  std::vector<int> end;
  for (; i < events.size(); ++i) end.push_back(events[i].mode);

  const std::string after = Dump("after");
  const int loserSide = Field(after, "IkkiHaiKun"), winnerSide = Field(after, "IkkiShouKun");
  const int loser = loserSide == kCaoCao ? kOfficer : kFoesOfficer;
  const std::vector<int> killed = {509, 511, 516, 514}, taken = {510, 512, 513, 515},
                         parted = {507, 508};
  if (end == parted) {
    EXPECT_EQ(ArrayRow(after, "ButaiBu", 5)[kCaoCao], kOfficer);
    EXPECT_EQ(ArrayRow(after, "ButaiBu", 5)[kDongZhuo], kFoesOfficer);
  } else if (end == killed || end == taken) {
    EXPECT_EQ(ArrayRow(after, "ButaiBu", 5)[loserSide], 0) << "the loser has left his army";
    const std::vector<int> prisoners = ArrayRow(after, "HokakuBu", 1);
    EXPECT_EQ(prisoners[winnerSide], end == taken ? loser : 0);
    EXPECT_EQ(ArrayField(after, "HokakuSuu")[winnerSide], end == taken ? 1 : 0);
  } else {
    ADD_FAILURE() << "the duel ended with " << testing::PrintToString(end);
  }
  for (const int bu : {kOfficer, kFoesOfficer})
    EXPECT_EQ(ArrayField(after, "IkkiTairyoku")[bu], ArrayField(before, "IkkiTairyoku")[bu] - 2)
        << "a duel costs both their vigour";
}

}  // namespace
