// The aftermath of a war the player fought, from its decided result to the strategy clock or
// the ending: the state of a war set up by hand, then SengoShori, then the prisoners' windows
// answered through the real input path. The scenes pass inside handlers, so the last frame of
// each is kept beside the built game for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/machine.h"
#include "game_fixture.h"
#include "map/main_map.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "platform/image_io.h"
#include "screens/war_aftermath.h"
#include "shell/program.h"
#include "shell/script_targets.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "screens/screen.h"
#include "state/form1.h"
#include "state/invariants.h"
#include "state/lists.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace {

using velmora::F;
using velmora::i16;
using velmora::u8;

// The last frame shown under each GameMode.
struct FramesByMode : velmora::GameHooks {
  mutable std::map<int, plat::Surface> frames;
  mutable std::uint64_t seen = 0;
  const plat::Surface& Screen() const override {
    const plat::Surface& s = velmora::GameHooks::Screen();
    if (s.generation() != seen) {
      seen = s.generation();
      frames[F.GameMode] = s;
    }
    return s;
  }
};

constexpr int kMyCity = 5;

class PlayersAftermath : public GameFixture {
 protected:
  FramesByMode recorder;
  int me = 0;

  void SetUp() override {
    GameFixture::SetUp();
    loop.SetHooks(&recorder);
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    velmora::MainGamen();
    me = F.ToshiKun[kMyCity];
    F.MyKun = u8(me);
    F.NaiseiWait = 1000;
    F.HoryoShoguuMi = -1;
    F.TurnSuu = 0;
    for (int k = 1; k <= velmora::kKunLast; ++k) F.TurnSuu = u8(F.TurnSuu + (F.KunSeizon[k] != 0));
    velmora::ResetDisplay();
    velmora::MasuTensou(1, 0, 0, 0, 48, 36);
    // The title the game folder's start asks for is not wanted here.
    velmora::SetInterval(velmora::ShoriTimer, 0);
    velmora::M().checkInvariants = true;  // after every event the player's windows handle
  }
  void TearDown() override {
    velmora::M().checkInvariants = false;
    GameFixture::TearDown();
  }

  // A rival with at least `cities` cities.
  int RivalWith(int cities) {
    for (int k = 1; k <= velmora::kKunLast; ++k)
      if (k != me && F.KunSeizon[k] != 0 && F.KunToshiSuu[k] >= cities && F.KunBushoSuu[k] >= 4)
        return k;
    return 0;
  }
  static int CityOf(int kun, bool capital) {
    for (int c = 1; c <= velmora::kToshiLast; ++c)
      if (F.ToshiKun[c] == kun && (c == F.KunHonkyo[kun]) == capital) return c;
    return 0;
  }
  // Lord kun keeps only `city` of his cities; the others go to `to`.
  static void OnlyCity(int kun, int city, int to) {
    for (int c = 1; c <= velmora::kToshiLast; ++c)
      if (F.ToshiKun[c] == kun && c != city) Give(c, to);
    F.KunHonkyo[kun] = u8(city);
    Recount(kun);
  }
  static void Give(int city, int to) {
    const int from = F.ToshiKun[city];
    F.ToshiKun[city] = u8(to);
    Recount(from);
    Recount(to);
  }
  static void Recount(int kun) {
    int cities = 0;
    for (int c = 1; c <= velmora::kToshiLast; ++c) cities += F.ToshiKun[c] == kun;
    F.KunToshiSuu[kun] = cities;
    velmora::CountData(kun);
    velmora::ReHei(kun);
  }
  // The decided war: kou's army of 10000 led by his second general took the field against shu
  // over `city`, and ended with `code`.
  void Decided(int kou, int shu, int city, int code) {
    F.KouKun = u8(kou);
    F.ShuKun = u8(shu);
    F.TekiKun = u8(kou == me ? shu : kou);
    F.SelTo = u8(city);
    F.SenKekka = u8(code);
    F.SenKeitai = 3;
    F.KunKougekiHei[kou] = std::max(F.KunKougekiHei[kou], 10000) - 10000;
    F.ShutsuHei[kou] = 10000;
    F.SenKunren[kou] = F.SenKunren[shu] = 50;
    const int leader = F.KunBusho[2][kou];
    ASSERT_TRUE(velmora::RemoveKunBushoAt(F, kou, 2));
    F.ButaiBu[1][kou] = i16(leader);
    general = leader;
  }
  // General at roster position p of `from` taken prisoner by `to`.
  int Capture(int from, int to, int p = 2) {
    const int bu = F.KunBusho[p][from];
    velmora::RemoveKunBushoAt(F, from, p);
    F.HokakuBu[++F.HokakuSuu[to]][to] = i16(bu);
    return bu;
  }
  // Until the game waits for the player, or hands the month back to the strategy clock (which
  // is left to run no further: the music is off, so nothing else ticks).
  void Run() { ASSERT_TRUE(loop.RunUntilIdle(velmora::SenryakuTimer, 600000)); }
  // A click on command n, left waiting for the loop.
  void Post(int n) { ASSERT_TRUE(ClickCommand(n)) << "command " << n << " in mode " << F.GameMode; }
  void Click(int n) {
    ASSERT_NO_FATAL_FAILURE(Post(n));
    Run();
  }
  std::set<int> ModesSeen() {
    std::set<int> modes;
    for (const std::string& line : TraceLines()) {
      const auto at = line.find("\"GameMode\":");
      if (at != std::string::npos) modes.insert(std::stoi(line.substr(at + 11)));
    }
    return modes;
  }
  void Keep(const std::string& prefix) {
    const auto shots = std::filesystem::path(VELMORA_GAME_DIR).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto& [mode, frame] : recorder.frames)
      EXPECT_TRUE(plat::SavePng(
          (shots / (prefix + "_" + std::to_string(mode) + ".png")).string(), frame));
  }
  void ExpectBackOnTheClock() {
    EXPECT_EQ(F.GameMode, velmora::kModeComputerTurns);
    EXPECT_EQ(F.WindowState, velmora::kWindowComputerTurns);
    EXPECT_EQ(timers.interval(velmora::SenryakuTimer), 1);
    EXPECT_EQ(F.KouKun, 0) << "the war is cleared";
    EXPECT_EQ(F.HokakuSuu[me], 0);
    const std::vector<std::string> faults = velmora::CheckInvariants(F);
    EXPECT_TRUE(faults.empty()) << faults.front();
  }

  int general = 0;  // the attacker's general in slot 1
};

TEST_F(PlayersAftermath, ThePlayerTakesACityAndHearsHisPrisoners) {
  const int rival = RivalWith(2);
  ASSERT_NE(rival, 0);
  const int city = CityOf(rival, false);
  ASSERT_NE(city, 0);
  F.KunKane[rival] = 9000;
  F.KunNaiseiHi[rival] = 0;
  const int share = int(velmora::RoundHalfEven(9000.0 / F.KunToshiSuu[rival]));
  const int rivalCities = F.KunToshiSuu[rival];
  const int myCities = F.KunToshiSuu[me];
  Decided(me, rival, city, 31);
  // One who accepts, one whose father is the lord he served (he refuses, then is released), one
  // beheaded.
  const int joins = Capture(rival, me), refuses = Capture(rival, me), beheaded = Capture(rival, me);
  F.BuFuman[joins] = F.BuFumanGen[joins];
  F.BuChichi[refuses] = u8(F.KunBu[rival]);
  F.BuFumanGen[refuses] = 100;
  const int gold = F.KunKane[me], fame = F.KunMeisei[me];

  velmora::SengoShori();
  Run();

  EXPECT_EQ(F.ToshiKun[city], me);
  EXPECT_EQ(F.ToshiJouhouFlg[city], 1);
  EXPECT_EQ(F.KunToshiSuu[me], myCities + 1);
  EXPECT_EQ(F.KunToshiSuu[rival], rivalCities - 1);
  EXPECT_EQ(F.KunKane[me], gold + share);
  EXPECT_NE(velmora::FindKunBusho(F, me, general), 0) << "the army's general is home";
  ASSERT_EQ(F.GameMode, velmora::kModeCapturedGenerals);
  EXPECT_EQ(F.WindowState, velmora::kWindowAftermath);

  Click(17);  // 引見
  ASSERT_EQ(F.GameMode, velmora::kModePrisonerFate);
  Click(23);  // 登用: he accepts
  EXPECT_NE(velmora::FindKunBusho(F, me, joins), 0);
  ASSERT_EQ(F.GameMode, velmora::kModePrisonerFate);
  Click(23);  // 登用: he refuses, and is not offered it again
  EXPECT_EQ(F.HoryoShoguuMi, 0);
  ASSERT_EQ(F.GameMode, velmora::kModePrisonerFate);
  int x = 0, y = 0;
  EXPECT_TRUE(velmora::CommandCentre(23, x, y));
  const int before = F.HoryoNo;
  Click(23);  // no longer a button
  EXPECT_EQ(F.HoryoNo, before);
  Click(24);  // 解放: back to the lord he served
  EXPECT_NE(velmora::FindKunBusho(F, rival, refuses), 0);
  EXPECT_EQ(F.HoryoShoguuMi, -1);
  ASSERT_EQ(F.GameMode, velmora::kModePrisonerFate);
  Click(25);  // 斬首
  EXPECT_EQ(F.BuKyuyou[beheaded], 0);
  EXPECT_EQ(velmora::FindKunBusho(F, me, beheaded), 0);
  EXPECT_EQ(velmora::FindKunBusho(F, rival, beheaded), 0);
  EXPECT_EQ(F.KunMeisei[me], std::min(100, fame + 5) - 3) << "the victory, then the beheading";

  ExpectBackOnTheClock();
  const std::set<int> seen = ModesSeen();
  for (int mode : {499, 63, 36, 37, 41, 49, 42, 43})
    EXPECT_TRUE(seen.count(mode)) << "scene " << mode;
  Keep("aftermath_taken");
}

TEST_F(PlayersAftermath, TheDefenderTakesInHisCapturedSoldiersAndReleasesHisPrisonersAtOnce) {
  const int rival = RivalWith(1);
  ASSERT_NE(rival, 0);
  F.KunKougekiHei[me] = 0;  // room for the captured soldiers under his ceiling
  Decided(rival, me, kMyCity, 12);  // the attacker beaten in the field
  F.KunKane[me] = 5000;
  F.HoryoHei[me] = 3600;
  // The attacker took 2000 of the player's soldiers but cannot keep them: he lets them go.
  F.KunKougekiHei[rival] = F.KunShubiHei[rival] = 0;  // room for them under his ceiling
  F.ShutsuHei[rival] = 2000;
  F.HoryoHei[rival] = 2000;
  F.KunKane[rival] = 500;
  // A general of the attacker is caught; and he caught one of the player's.
  const int prisoner = Capture(rival, me, 3);
  const int mine = Capture(me, rival);
  const int attack = F.KunKougekiHei[me], fame = F.KunMeisei[me];

  velmora::SengoShori();
  Run();
  ASSERT_EQ(F.GameMode, velmora::kModeCapturedSoldiers);
  EXPECT_EQ(F.HoryoHei[me], 3000) << "whole thousands";
  Click(26);  // 編入
  EXPECT_EQ(F.KunKougekiHei[me], attack + 3000);
  EXPECT_EQ(F.KunKane[me], 5000 - 300);

  ASSERT_EQ(F.GameMode, velmora::kModeCapturedGenerals);
  Click(18);  // 解放, all of them
  EXPECT_NE(velmora::FindKunBusho(F, rival, prisoner), 0);
  EXPECT_EQ(F.KunMeisei[me], std::min(100, std::min(100, fame + 5) + 5));
  EXPECT_EQ(F.KunKougekiHei[me], attack + 3000 + 2000) << "his own soldiers came back";
  // The attacker's own decision on the general he caught is announced.
  const bool accounted = velmora::FindKunBusho(F, rival, mine) != 0 ||
                         velmora::FindKunBusho(F, me, mine) != 0 || F.BuKyuyou[mine] == 0;
  EXPECT_TRUE(accounted);
  ExpectBackOnTheClock();
  const std::set<int> seen = ModesSeen();
  for (int mode : {64, 35, 38, 36, 33, 31}) EXPECT_TRUE(seen.count(mode)) << "scene " << mode;
  EXPECT_TRUE(seen.count(54) + seen.count(55) + seen.count(56)) << "the rival's decision";
  Keep("aftermath_defended");
}

TEST_F(PlayersAftermath, ThePlayersCapitalFallsAndANewOneIsChosen) {
  // The player holds a second city.
  const int rival = RivalWith(2);
  ASSERT_NE(rival, 0);
  Give(CityOf(rival, false), me);
  const int capital = F.KunHonkyo[me];
  Decided(rival, me, capital, 1);
  velmora::SengoShori();
  Run();
  EXPECT_EQ(F.ToshiKun[capital], rival);
  EXPECT_NE(F.KunHonkyo[me], capital);
  EXPECT_EQ(F.ToshiKun[F.KunHonkyo[me]], me);
  EXPECT_TRUE(ModesSeen().count(63));
  ExpectBackOnTheClock();
}

TEST_F(PlayersAftermath, ARivalsLastCityFallsAndHisPrisonersAreRescued) {
  const int rival = RivalWith(1);
  const int city = F.KunHonkyo[rival];
  OnlyCity(rival, city, RivalWith(1) == rival ? me : rival);
  ASSERT_EQ(F.KunToshiSuu[rival], 1);
  Decided(me, rival, city, 31);
  const int mine = Capture(me, rival);
  const int lords = F.TurnSuu;
  velmora::SengoShori();
  Run();
  EXPECT_EQ(F.KunSeizon[rival], 0);
  EXPECT_EQ(F.TurnSuu, lords - 1);
  EXPECT_NE(velmora::FindKunBusho(F, me, mine), 0) << "rescued";
  const std::set<int> seen = ModesSeen();
  EXPECT_TRUE(seen.count(velmora::kModeLordDestroyed));
  EXPECT_TRUE(seen.count(velmora::kModePrisonerRescued));
  ExpectBackOnTheClock();
  Keep("aftermath_destroyed");
}

TEST_F(PlayersAftermath, ThePlayerLosesHisLastCity) {
  const int rival = RivalWith(1);
  OnlyCity(me, kMyCity, rival);
  Decided(rival, me, kMyCity, 1);
  const int lords = F.TurnSuu;
  velmora::SengoShori();
  EXPECT_EQ(F.GameMode, velmora::kRequestDefeat);
  EXPECT_EQ(F.WindowState, velmora::kWindowQuestion);
  EXPECT_EQ(F.TurnSuu, lords - 1);
  EXPECT_EQ(F.KunSeizon[me], 0);
  EXPECT_EQ(F.KunToshiSuu[me], 0);
  EXPECT_EQ(F.KunToshiHei[me], 0);
  Run();
  EXPECT_EQ(F.GameMode, velmora::kModeDefeatQuestion);
  Keep("aftermath_defeat");
  EXPECT_NE(F.KouKun, 0) << "the lost war stands until the question is answered";
  // "はい": back to the title, where the music's timer keeps running.
  F.SelCom = 19;
  velmora::ClickHandlerFor(F.WindowState + 19, F.GameMode)();
  ASSERT_TRUE(loop.RunUntilIdle(velmora::MidiTimer, 600000));
  EXPECT_EQ(F.KouKun, 0);
  EXPECT_EQ(F.ShuKun, 0);
  EXPECT_EQ(F.GameMode, velmora::kModeTitle);
}

TEST_F(PlayersAftermath, ThePlayerTakesTheLastRivalCity) {
  const int rival = RivalWith(1);
  const int city = F.KunHonkyo[rival];
  // Every other lord is gone: the player and the rival are left.
  for (int k = 1; k <= velmora::kKunLast; ++k)
    if (k != me && k != rival && F.KunSeizon[k] != 0) {
      OnlyCity(k, 0, me);
      velmora::ClearKunshuData(k);
      F.KunSeizon[k] = 0;
    }
  OnlyCity(rival, city, me);
  F.TurnSuu = 2;
  Decided(me, rival, city, 31);
  velmora::SengoShori();
  EXPECT_EQ(F.SenKekka, 100);
  EXPECT_EQ(F.GameMode, velmora::kRequestVictory);
  EXPECT_EQ(F.WindowState, velmora::kWindowQuestion);
  EXPECT_EQ(F.TurnSuu, 1);

  // The epilogue, then the staff roll's question.
  Run();
  EXPECT_EQ(F.GameMode, velmora::kModeVictoryQuestion);
  EXPECT_EQ(F.WindowState, velmora::kWindowQuestion);
  // "はい": the roll runs on its own clock and no click reaches the game until the title.
  Post(19);
  loop.RunFor(20000);
  EXPECT_EQ(F.GameMode, velmora::kModeStaffRoll);
  const auto shots = std::filesystem::path(VELMORA_GAME_DIR).parent_path() / "shots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(plat::SavePng((shots / "ending_roll.png").string(), velmora::U.Display[0]));
  EXPECT_EQ(velmora::U.ComX1[19], 576) << "the answer buttons are back in the side panel";
  const int step = F.EndingStep;
  // Where the answers stood, and where they stand now.
  for (const auto& [x, y] : {std::pair{240, 504}, std::pair{320, 504}, std::pair{616, 240}})
    ClickAt(x, y);
  loop.RunFor(1);
  EXPECT_EQ(F.GameMode, velmora::kModeStaffRoll);
  EXPECT_GE(F.EndingStep, step);
  ASSERT_TRUE(loop.RunUntilIdle(velmora::MidiTimer, 600000));
  EXPECT_EQ(F.EndingStep, 59);
  EXPECT_EQ(F.GameMode, velmora::kModeTitle);
  EXPECT_EQ(F.MyKun, 0) << "a fresh game waits behind the title";
  EXPECT_EQ(timers.interval(velmora::ending), 0);
  Keep("ending_victory");
}

TEST_F(PlayersAftermath, DecliningTheStaffRollTwiceEndsTheProgram) {
  const int rival = RivalWith(1);
  const int city = F.KunHonkyo[rival];
  for (int k = 1; k <= velmora::kKunLast; ++k)
    if (k != me && k != rival && F.KunSeizon[k] != 0) {
      OnlyCity(k, 0, me);
      velmora::ClearKunshuData(k);
      F.KunSeizon[k] = 0;
    }
  OnlyCity(rival, city, me);
  F.TurnSuu = 2;
  Decided(me, rival, city, 31);
  velmora::SengoShori();
  Run();
  ASSERT_EQ(F.GameMode, velmora::kModeVictoryQuestion);
  Click(20);
  EXPECT_EQ(F.GameMode, velmora::kModeDefeatQuestion) << "the question turns to the title's";
  EXPECT_EQ(velmora::U.ComX1[20], 280) << "the buttons stay";
  Keep("ending_declined");
  EXPECT_FALSE(loop.quitting());
  Click(20);
  EXPECT_TRUE(loop.quitting());
}

TEST_F(PlayersAftermath, AnAttackOnAnyoneButTheTraitorCostsASummonedPlayerFame) {
  for (const bool onTraitor : {true, false}) {
    velmora::SetInterval(velmora::SenryakuTimer, 0);  // the first war's month stays still
    F.BgmOK = false;
    const int rival = RivalWith(1);
    const int city = CityOf(rival, true);
    F.KunGekibun[me] = 1;
    F.Gyakuzoku = u8(onTraitor ? rival : (rival % velmora::kKunLast) + 1);
    Decided(me, rival, city, 21);  // beaten at the walls: the loser's 5 fame, no city
    F.KunMeisei[me] = 50;
    velmora::SengoShori();
    Run();
    EXPECT_EQ(F.KunMeisei[me], onTraitor ? 45 : 25) << onTraitor;
    EXPECT_EQ(F.KunGekibun[me], 0) << "the summons ends with any attack";
    EXPECT_EQ(ModesSeen().count(velmora::kModeCallToArmsIgnored), onTraitor ? 0u : 1u);
  }
  Keep("aftermath_summons");
}

}  // namespace
