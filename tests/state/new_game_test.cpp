// A new game: the opening of the campaign built by the whole set-up sequence, its lists of where
// each general is, a restart after a played game, and a program that cannot find its scenario.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/surface.h"
#include "scenario_copy.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/form1_dump.h"
#include "state/invariants.h"
#include "state/launch.h"
#include "state/lists.h"
#include "state/new_game.h"
#include "state/scenario_load.h"

namespace velmora {
namespace {

// Each test starts from an empty Form1, the game folder and seed 41; TearDown clears the seed so
// that a later suite does not inherit it.
class NewGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // F is shared global state, so resetting it keeps one test's game out of the next.
    F = Form1{};
    // The folder is joined to file names by plain concatenation, so it needs the trailing slash.
    Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
    Launch().seed = 41;
  }
  void TearDown() override { Launch().seed.reset(); }

  // Set-up and recount always run together and in this order.
  static void Start() {
    std::string error;
    ASSERT_TRUE(SetUpNewGame(error)) << error;
    RecountAfterNewGame();
  }
};

// Serialises the whole state into one JSON string, so two openings can be compared with a single
// equality.
std::string Dump() {
  plat::JsonWriter out;
  out.BeginObject();
  DumpForm1(out, F);
  out.EndObject();
  return out.Take();
}

TEST_F(NewGame, TheOpeningKeepsEveryRuleOfTheState) {
  Start();
  const std::vector<std::string> broken = CheckInvariants(F);
  // The message is built only when the expectation fails, so front() is read only from a non-empty
  // list.
  EXPECT_TRUE(broken.empty()) << broken.front();

  EXPECT_EQ(F.Nen, 1);
  EXPECT_EQ(F.Tsuki, 4);
  EXPECT_EQ(F.ShinarioNo, 10);
  EXPECT_EQ(F.GameMode, 1);
  EXPECT_EQ(F.WindowState, 6000);
  EXPECT_EQ(F.SaveSlot, 3);
  EXPECT_EQ(F.HoryoShoguuMi, -1);
  EXPECT_EQ(F.MyKun, 0);
}

TEST_F(NewGame, EachLordLeadsHisBlockOfGenerals) {
  Start();
  // Counts, by general number, how many lords' lists hold each general.
  std::array<int, 204> seen{};
  for (int k = 1; k <= kKunLast; ++k) {
    EXPECT_EQ(F.KunSeizon[k], 1);
    // The first slot of each lord's list is the lord himself.
    EXPECT_EQ(F.KunBusho[1][k], F.KunBu[k]) << "lord " << k;
    EXPECT_EQ(F.BuMibun[F.KunBu[k]], 1) << "lord " << k << " is a lord in the data";
    EXPECT_EQ(F.ToshiKun[F.KunHonkyo[k]], k) << "lord " << k << " owns his capital";
    for (int p = 1; p <= F.KunBushoSuu[k]; ++p) ++seen[F.KunBusho[p][k]];
    // Slots past the count must be zero all the way to kKunBushoBound, not just unused.
    for (int p = F.KunBushoSuu[k] + 1; p <= kKunBushoBound; ++p) EXPECT_EQ(F.KunBusho[p][k], 0);
  }
  // Generals 1..89 belong to exactly one lord, and from 90 on to none.
  for (int g = 1; g <= 89; ++g) EXPECT_EQ(seen[std::size_t(g)], 1) << "general " << g;
  for (int g = 90; g <= kBushoLast; ++g) EXPECT_EQ(seen[std::size_t(g)], 0) << "general " << g;
  // The blocks follow the lord order: lord 2 (袁紹, general 3) leads 3..13.
  EXPECT_EQ(F.KunBushoSuu[2], 11);
  EXPECT_EQ(F.KunBu[8], 39);
  EXPECT_EQ(F.ToshiKun[9], 8);
}

// Where the set-up put general g: 'K' child, 'T' waiting, 'Z' free in his home city, '-' none.
char PlaceOf(int g) {
  const bool child = FindKobusho(F, g) != 0;
  const bool waiting = FindTaiki(F, g) != 0;
  // The home city is range-checked before FindZaiya, so an out-of-range city counts as not free.
  const bool free = F.BuShusshin[g] >= 1 && F.BuShusshin[g] <= kToshiLast &&
                    FindZaiya(F, F.BuShusshin[g], g) != 0;
  // A general found in more than one place gives '!', which matches no expected letter.
  if (child + waiting + free > 1) return '!';
  return child ? 'K' : waiting ? 'T' : free ? 'Z' : '-';
}

TEST_F(NewGame, GeneralsAfterTheLordsStartByFatherAndYear) {
  ScenarioCopy copy;
  // General 150 is given a father and a year, 151 a year only, 152 neither, 153 a father only.
  const auto set = [&](int g, int field, int value) {
    // Each general has 18 values, so general g's field f is at 18*(g-1)+f; for example, general
    // 150's father (field 8) is value 2690.
    copy.SetValue("dat2/BS1.dat", std::size_t(18 * (g - 1) + field), std::to_string(value));
  };
  set(150, 8, 3), set(150, 16, 5);
  set(151, 8, 0), set(151, 16, 7);
  set(152, 8, 0), set(152, 16, 0), set(152, 7, 16);
  set(153, 8, 31), set(153, 16, 0);
  Start();
  EXPECT_EQ(PlaceOf(150), 'K');
  EXPECT_EQ(PlaceOf(151), 'T');
  EXPECT_EQ(PlaceOf(152), 'Z');
  // General 152 has neither father nor year, so he is free in the home city 16 given to him above.
  EXPECT_GT(FindZaiya(F, 16, 152), 0);
  EXPECT_EQ(PlaceOf(153), 'K');
}

TEST_F(NewGame, EveryLaterGeneralFollowsTheRuleAndTheSecondEntriesWait) {
  Start();
  int children = 0;
  for (int g = 90; g <= 200; ++g) {
    // Father first, then year, then free: a general with both a father and a year becomes a child.
    const char expected = F.BuChichi[g] != 0 ? 'K' : F.BuToujou[g] != 0 ? 'T' : 'Z';
    // 張苞's father is set after the placing, and the data gives him one already.
    EXPECT_EQ(PlaceOf(g), expected) << "general " << g;
    children += expected == 'K';
  }
  // The children counted by the rule must be exactly the children list.
  EXPECT_EQ(F.KobushoSuu, children);
  // Generals past 200 are placed nowhere.
  for (int g = 201; g <= kBushoLast; ++g) EXPECT_EQ(PlaceOf(g), '-') << "general " << g;
  EXPECT_EQ(F.BuChichi[187], 18);
  for (int g = 1; g <= kBushoLast; ++g) {
    EXPECT_EQ(F.BuFuman[g], 0);
    // Every general starts with discontent 0 and BuKyuyou 6.
    EXPECT_EQ(F.BuKyuyou[g], 6);
  }
}

TEST_F(NewGame, ZhangBaoIsAChildOfZhangFeiWhateverHisFile) {
  ScenarioCopy copy;
  // 18*186+8 is general 187's father (value 3356), and +16 is his year (value 3364).
  copy.SetValue("dat2/BS1.dat", 18 * 186 + 8, "0");
  copy.SetValue("dat2/BS1.dat", 18 * 186 + 16, "4");
  Start();
  // Placed by the file's values (no father, a year: waiting), then given his father.
  EXPECT_EQ(PlaceOf(187), 'T');
  EXPECT_EQ(F.BuChichi[187], 18);
}

TEST_F(NewGame, ARestartGivesTheSameOpeningWithANewRandomSequence) {
  Start();
  const std::string opening = Dump();
  // The first draw of the random sequence right after the opening.
  const double firstDraw = Rng().Rnd();

  // A game played for a while: money spent, an alliance, generals moved, walls broken.
  F.KunKane[3] = 17;
  // Alliances are written on both sides, as the state keeps them.
  F.Doumei[2][5] = F.Doumei[5][2] = 1;
  F.DoumeiKikan[2][5] = F.DoumeiKikan[5][2] = 12;
  F.KunNaisei[2][7] = 3;
  RemoveKunBushoAt(F, 2, 4);
  AppendZaiya(F, 9, 90);
  RemoveKobushoAt(F, 1);
  F.ToshiJouheki[8] = 10;
  F.ToshiKun[9] = 1;
  F.KunSeizon[15] = 0;
  F.Nen = 30;
  F.Tsuki = 11;
  F.MyKun = 4;
  F.ShinarioNo = 90;
  F.ToshiName[1] = "遼東";
  F.BuChichi[187] = 202;
  F.BuToujou[120] = 44;
  F.Gyakuzoku = 3;
  F.HoryoShoguuMi = 0;
  F.ToshiJouhouFlg[5] = 0;
  F.ChikeiSuu[3][16] = 4;

  // The second start must rebuild every changed field from the files, not keep the played state.
  Start();
  EXPECT_EQ(Dump(), opening);
  EXPECT_EQ(F.ChikeiSuu[3][16], 10);
  // Although the seed is still 41, the restart's first draw differs.
  EXPECT_NE(Rng().Rnd(), firstDraw);
}

TEST_F(NewGame, FixedTablesReadTheirDigitsInOrder) {
  Start();
  const struct {
    int k, t, value;
  } naisei[] = {{1, 1, 1}, {10, 1, 6}, {5, 2, 3}, {10, 3, 8}, {9, 5, 8}, {10, 5, 8}, {4, 4, 3}};
  // SeikakuNaisei is indexed [k][t]; the table checks the digits in reading order.
  for (const auto& c : naisei) EXPECT_EQ(F.SeikakuNaisei[c.k][c.t], c.value) << c.k << " " << c.t;
  const struct {
    int p, k, value;
  } patterns[] = {{1, 4, 1}, {2, 3, 0}, {3, 1, 1}, {3, 4, 1}, {4, 1, 0}, {8, 2, 1}, {8, 1, 0}};
  for (const auto& c : patterns) EXPECT_EQ(F.NaiseiPattern[c.p][c.k], c.value) << c.p << " " << c.k;
  // Labels 将軍 武勇 軍師 政才 人徳 by status: a lord's 人徳 is cream, a strategist-general's
  // 軍師 yellow, a civil officer's 将軍 dimmed.
  EXPECT_EQ(F.NouryokuColor[5][1], i32(plat::Rgb(255, 240, 191)));
  EXPECT_EQ(F.NouryokuColor[3][6], i32(plat::Rgb(223, 224, 143)));
  EXPECT_EQ(F.NouryokuColor[1][3], i32(plat::Rgb(143, 112, 111)));
  EXPECT_EQ(F.MibunColor[6], i32(plat::Rgb(159, 216, 207)));
  EXPECT_EQ(F.MibunName[5], "軍師");
  EXPECT_EQ(F.SingenName[43], "一斉下野");
  EXPECT_EQ(F.SingenName[20], "");
  int cost = 0;
  for (int p = 1; p <= 43; ++p) cost += F.SingenHi[p];
  // 38 entries at 300, 3 at 500 and 2 at 1000 make up 43 entries: 14900 in all.
  EXPECT_EQ(cost, 38 * 300 + 3 * 500 + 2 * 1000);
}

TEST_F(NewGame, NeighboursAreMutual) {
  Start();
  for (int c = 1; c <= kToshiLast; ++c) {
    for (int slot = 0; slot <= 3; ++slot) {
      // Each city has four neighbour slots, 0..3; a 0 marks an empty slot.
      const int n = F.ToshiRinsetsu[slot][c];
      if (n == 0) continue;
      bool back = false;
      // Every listed neighbour must list the city back in one of its own four slots.
      for (int s = 0; s <= 3; ++s) back = back || F.ToshiRinsetsu[s][n] == c;
      EXPECT_TRUE(back) << c << " lists " << n << " but not the other way";
    }
  }
  EXPECT_EQ(F.ToshiRinsetsu[0][10], 9);
  EXPECT_EQ(F.ToshiRinsetsu[1][10], 0);
  EXPECT_EQ(F.ToshiRinsetsu[3][16], 18);
}

TEST_F(NewGame, ADamagedScenarioStopsTheSetUpNamingTheFile) {
  ScenarioCopy copy;
  // Overwrites value 1 of ST.dat so that the set-up fails.
  copy.SetValue("dat/ST.dat", 1, "12");
  std::string error;
  EXPECT_FALSE(SetUpNewGame(error));
  // The error gives the file's full path inside the copy.
  EXPECT_NE(error.find(copy / "dat/ST.dat"), std::string::npos) << error;
  std::filesystem::remove(copy / "dat/text102.txt");
  EXPECT_FALSE(SetUpNewGame(error));
  EXPECT_NE(error.find(copy / "dat/text102.txt"), std::string::npos) << error;
}

// ---- The program ----

TEST(NewGameProgram, ADamagedGeneralFileStopsTheProgramNamingIt) {
  const struct {
    const char* program;
    const char* damage;
  } cases[] = {{"velmora", "1,1,3,2,2"}, {"velmora-vavir", ""}};
  for (const auto& c : cases) {
    GameCopy game;
    game.Write("dat2/BS1.dat", c.damage);
    // Runs the built program headless on the copy, with its output captured in output.txt.
    const ProgramRun run = RunProgram(game.Program(c.program),
                                      {"--headless", "--game-dir", game.path(), "--seed", "3"},
                                      game / "output.txt");
    EXPECT_EQ(run.status, 1) << c.program << ": " << run.output;
    EXPECT_NE(run.output.find("BS1.dat"), std::string::npos) << run.output;
    // 3654 is 18 × 203, eighteen values for each general.
    EXPECT_NE(run.output.find("of 3654 values"), std::string::npos) << run.output;
  }
}

TEST(NewGameProgram, AValueOutOfRangeStopsTheProgramToo) {
  GameCopy game;
  std::string text = ReadFile(game / "dat2/BS1.dat");
  // The first value is the first lord's status.
  const std::size_t first = text.find_first_of("0123456789");
  const std::size_t end = text.find_first_not_of("0123456789", first);
  // Replaces the whole number, not just its first digit, with 9, which is past BuMibun's 1..6.
  text.replace(first, end - first, "9");
  game.Write("dat2/BS1.dat", text);
  const ProgramRun run = RunProgram(game.Program(), {"--headless", "--game-dir", game.path()},
                                    game / "output.txt");
  EXPECT_EQ(run.status, 1) << run.output;
  // The message names the position, the value, the allowed range, the general and the field.
  EXPECT_NE(run.output.find("BS1.dat: value 1 is 9, outside 1..6 (general 1, BuMibun)"),
            std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace velmora
