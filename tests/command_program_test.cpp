// The player's commands on the map, played by the program itself through a script: the policy
// switches and the troop dials, the choices of a war's target and of a new capital with their
// questions and cancels, the rest and the search for talent with what they find.
//
// Lord 7 (two cities, 7 and 11, capital 11) plays; the fixtures make every command available.
// A command that ends the turn is looked at the moment it has done so ("advance 1"), then the
// month's clock runs the other lords until the player's next turn ("wait-input").
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>

#include "dump_fields.h"
#include "run_program.h"

namespace {

// The value of a whole-number field of a dump at the given indexes ({} for a plain field, {7}
// for KunKane[7], {2, 7} for KunNaisei[2][7]).
long long Value(const std::string& dump, const std::string& name, std::initializer_list<int> at) {
  std::size_t p = dump.find("\"" + name + "\":");
  if (p == std::string::npos) return -99999;
  p += name.size() + 3;
  // Past one element of an array: to the comma or bracket that ends it.
  auto skip = [&](std::size_t q) {
    int depth = 0;
    for (; q < dump.size(); ++q) {
      const char c = dump[q];
      if (c == '[') ++depth;
      if (c == ']' && depth-- == 0) return q;
      if (c == ',' && depth == 0) return q;
    }
    return q;
  };
  for (int i : at) {
    ++p;  // into the array
    for (int k = 0; k < i; ++k) p = skip(p) + 1;
  }
  return std::stoll(dump.substr(p));
}

// From the title to lord 7 chosen, then his command phase opened by fixtures.
const std::string kPrelude =
    "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
    "set BuSingen[*][*] 0\nclick-city 7\nwait-input\nclick-com 17\nwait-input\n"
    "set NowKun 7\nset KunKane[7] 9000\n";
// Whatever the month brought before the player meanwhile (a rival's envoy waiting for an answer),
// the command phase is lord 7's.
const std::string kOpenTurn =
    "set NowKun 7\nset GameMode 0\nset WindowState 1000\n"
    "set ComOK[1] 1\nset ComOK[2] 1\nset ComOK[3] 1\nset ComOK[4] 1\nset ComOK[5] 1\n"
    "set ComOK[6] 1\n";

struct CommandProgram : ::testing::Test {
  GameCopy game;

  // Runs the prelude and `script`; "dump NAME" lines write NAME.json into the game's copy.
  void Run(const std::string& script) {
    std::string text = kPrelude;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("dump ", 0) == 0) line = "dump " + game / (line.substr(5) + ".json");
      text += line + "\n";
    }
    game.Write("script.txt", text);
    std::filesystem::create_directories(ShotsFolder());
    ProgramRun run = RunProgram(
        game.Program(),
        {"--headless", "--game-dir", game.path(), "--seed", "7", "--check-invariants", "--script",
         game / "script.txt", "--trace", game / "trace.jsonl", "--shots", ShotsFolder().string()},
        game / "output.txt");
    ASSERT_EQ(run.status, 0) << run.output;
  }
  std::string Dump(const std::string& name) { return ReadFile(game / (name + ".json")); }
  std::string Trace() { return ReadFile(game / "trace.jsonl"); }
};

TEST_F(CommandProgram, SwitchesDialsChoicesAndTheirCancels) {
  Run(kOpenTurn +
      "click-com 8\nwait-input\nshot commands_policy\ndump policy1\n"
      "click-com 8\nwait-input\nclick-com 8\nwait-input\ndump policy3\n"
      "click-com 12\nwait-input\ndump dial\n"
      // War: an own city is crossed out; a rival's asks for the days of war; no, right click and
      // "やめる" go back a step each.
      "click-com 1\nwait-input\nshot commands_war_target\ndump war6\n"
      "click-city 11\nwait-input\ndump warOwn\n"
      "click-city 8\nwait-input\nshot commands_war_question\ndump war7\n"
      "click-com 18\nwait-input\ndump warNo\n"
      "click-city 8\nwait-input\nrclick 300 300\nwait-input\ndump warRight\n"
      "click-com 20\nwait-input\ndump warQuit\n"
      // Rest and search asked and declined.
      "click-com 6\nwait-input\nshot commands_rest_question\ndump rest\n"
      "click-com 20\nwait-input\ndump restNo\n"
      "click-com 5\nwait-input\nshot commands_search_question\n"
      "rclick 300 300\nwait-input\ndump searchRight\n"
      // The capital: the present one is crossed out; the other city is asked about.
      "click-com 4\nwait-input\nshot commands_capital_target\n"
      "click-city 11\nwait-input\ndump capitalOwn\n"
      "click-city 7\nwait-input\nshot commands_capital_question\ndump capital12\n"
      "click-com 18\nwait-input\ndump capitalNo\n"
      "click-com 20\nwait-input\ndump capitalQuit\n"
      // The alliance's and the scheme's choices open and close; the rest is theirs.
      "click-com 2\nwait-input\nshot commands_alliance_target\ndump alliance\n"
      "click-com 20\nwait-input\n"
      "click-com 3\nwait-input\nshot commands_scheme_target\ndump scheme\n"
      "rclick 300 300\nwait-input\n"
      // A command not available does nothing at all.
      "set ComOK[4] 0\nclick-com 4\nwait-input\ndump unavailable\n");

  // Each switch press costs nothing now; three bring the policy and its cost back.
  EXPECT_EQ(Value(Dump("policy1"), "KunNaisei", {2, 7}), 3);
  EXPECT_EQ(Value(Dump("policy1"), "KunNaiseiHi", {7}), 5 * 50 * 2);
  EXPECT_EQ(Value(Dump("policy3"), "KunNaisei", {2, 7}), 0);
  EXPECT_EQ(Value(Dump("policy3"), "KunNaiseiHi", {7}), 0);
  EXPECT_EQ(Value(Dump("policy3"), "KunKane", {7}), 9000);
  EXPECT_EQ(Value(Dump("dial"), "KunKougekiHei", {7}), 3000);
  EXPECT_EQ(Value(Dump("dial"), "KunShubiHei", {7}), 1000);

  const std::string war6 = Dump("war6");
  EXPECT_EQ(Value(war6, "GameMode", {}), 6);
  EXPECT_EQ(Value(war6, "WindowState", {}), 7000);
  EXPECT_EQ(Value(war6, "ComOK", {1}), 10) << "the panel closes while a command is open";
  EXPECT_EQ(Value(war6, "ToshiSentakuFuka", {11}), 1);
  EXPECT_EQ(Value(war6, "ToshiSentakuFuka", {8}), 0);
  EXPECT_EQ(Value(Dump("warOwn"), "GameMode", {}), 6);
  EXPECT_EQ(Value(Dump("warOwn"), "SelTo", {}), 0);
  const std::string war7 = Dump("war7");
  EXPECT_EQ(Value(war7, "GameMode", {}), 7);
  EXPECT_EQ(Value(war7, "SelTo", {}), 8);
  EXPECT_EQ(Value(war7, "SelKun", {}), Value(war7, "ToshiKun", {8}));
  EXPECT_EQ(Value(war7, "KouKun", {}), 7);
  EXPECT_EQ(Value(war7, "ShuKun", {}), Value(war7, "SelKun", {}));
  EXPECT_EQ(Value(war7, "TekiKun", {}), Value(war7, "SelKun", {}));
  EXPECT_EQ(Value(Dump("warNo"), "GameMode", {}), 6);
  EXPECT_EQ(Value(Dump("warRight"), "GameMode", {}), 6);
  const std::string warQuit = Dump("warQuit");
  EXPECT_EQ(Value(warQuit, "GameMode", {}), 0);
  EXPECT_EQ(Value(warQuit, "WindowState", {}), 1000);
  EXPECT_EQ(Value(warQuit, "ComOK", {1}), 1) << "back on the map the commands are open again";

  EXPECT_EQ(Value(Dump("rest"), "GameMode", {}), 10);
  EXPECT_EQ(Value(Dump("restNo"), "GameMode", {}), 0);
  EXPECT_EQ(Value(Dump("restNo"), "ComOK", {6}), 1);
  EXPECT_EQ(Value(Dump("searchRight"), "GameMode", {}), 0);
  EXPECT_EQ(Value(Dump("searchRight"), "KunKane", {7}), 9000);

  EXPECT_EQ(Value(Dump("capitalOwn"), "GameMode", {}), 11) << "the present capital is crossed";
  const std::string capital12 = Dump("capital12");
  EXPECT_EQ(Value(capital12, "GameMode", {}), 12);
  EXPECT_EQ(Value(capital12, "WindowState", {}), 5000);
  EXPECT_EQ(Value(capital12, "SelTo", {}), 7);
  EXPECT_EQ(Value(capital12, "Kingaku", {}), 1000);
  EXPECT_EQ(Value(Dump("capitalNo"), "GameMode", {}), 11);
  const std::string quit = Dump("capitalQuit");
  EXPECT_EQ(Value(quit, "GameMode", {}), 0);
  EXPECT_EQ(Value(quit, "KunHonkyo", {7}), 11);
  EXPECT_EQ(Value(quit, "KunKane", {7}), 9000) << "nothing is paid for a command not given";

  EXPECT_EQ(Value(Dump("alliance"), "GameMode", {}), 8);
  EXPECT_EQ(Value(Dump("alliance"), "WindowState", {}), 3000);
  EXPECT_EQ(Value(Dump("scheme"), "GameMode", {}), 18);
  EXPECT_EQ(Value(Dump("scheme"), "WindowState", {}), 11000);
  EXPECT_EQ(Value(Dump("scheme"), "ToshiSentakuFuka", {7}), 1) << "his own cities";
  const std::string unavailable = Dump("unavailable");
  EXPECT_EQ(Value(unavailable, "GameMode", {}), 0);
  EXPECT_EQ(Value(unavailable, "ComOK", {1}), 1) << "the panel stays open";

  // A crossed-out city answers with the refusal sound, in both choices.
  const std::string trace = Trace();
  EXPECT_TRUE(Has(trace, "\"ev\":\"sound\",\"GameMode\":6,\"WindowState\":7000,\"n\":2"));
  EXPECT_TRUE(Has(trace, "\"ev\":\"sound\",\"GameMode\":11,\"WindowState\":5000,\"n\":2"));
}

TEST_F(CommandProgram, SearchCapitalMoveAndRestEachEndTheTurn) {
  // Fame 100 and the lord's virtue 5: every search finds someone where free generals stay.
  Run("set KunMeisei[7] 100\nset BuJintoku[31] 5\n" + kOpenTurn +
      "click-com 5\nwait-input\nclick-com 19\nwait-input\ndump declineFound\n"
      "click-com 18\nadvance 1\ndump declined\nwait-input\n" + kOpenTurn +
      "click-com 5\nwait-input\nclick-com 19\nwait-input\nshot commands_found\ndump found\n"
      "click-com 17\nwait-input\nshot commands_greeting\ndump greeting\n"
      "click-com 22\nadvance 1\ndump greeted\nwait-input\n" + kOpenTurn +
      "dump beforeMove\nclick-com 4\nwait-input\nclick-city 7\nwait-input\nclick-com 17\n"
      "advance 1\nshot commands_capital_moved\ndump moved\nwait-input\n" + kOpenTurn +
      "set BuKyuyou[36] 3\nclick-com 6\nwait-input\nclick-com 19\nadvance 1\ndump rested\n"
      "wait-input\n" + kOpenTurn +
      // Nobody left to find, and the gold short by one when the search is confirmed.
      "set ZaiyaSuu[7] 0\nset ZaiyaSuu[11] 0\nset KunKane[7] 299\n"
      "click-com 5\nwait-input\nclick-com 19\nwait-input\ndump poor\n"
      "set KunKane[7] 300\nclick-com 19\nadvance 1\ndump nobody\n");

  // Declined: he waits for next year, out of the city's free list.
  const std::string found1 = Dump("declineFound");
  ASSERT_EQ(Value(found1, "GameMode", {}), 16);
  const int city = int(Value(found1, "SelTo", {}));
  const int general = int(Value(found1, "Zaiya", {int(Value(found1, "SelBu", {})), city}));
  EXPECT_EQ(Value(found1, "KunKane", {7}), 9000 - 300);
  const std::string declined = Dump("declined");
  EXPECT_EQ(Value(declined, "GameMode", {}), 5);
  EXPECT_EQ(Value(declined, "ZaiyaSuu", {city}), Value(found1, "ZaiyaSuu", {city}) - 1);
  EXPECT_EQ(Value(declined, "TaikiSuu", {}), Value(found1, "TaikiSuu", {}) + 1);
  EXPECT_EQ(Value(declined, "Taiki", {int(Value(declined, "TaikiSuu", {}))}), general);
  EXPECT_EQ(Value(declined, "BuToujou", {general}), Value(declined, "Nen", {}) + 1);

  // Recruited: he joins and greets, and closing the greeting ends the turn.
  const std::string found = Dump("found");
  const int recruit = int(
      Value(found, "Zaiya", {int(Value(found, "SelBu", {})), int(Value(found, "SelTo", {}))}));
  const std::string greeting = Dump("greeting");
  EXPECT_EQ(Value(greeting, "GameMode", {}), 17);
  EXPECT_EQ(Value(greeting, "WindowState", {}), 14000);
  EXPECT_EQ(Value(greeting, "SelBu", {}), recruit);
  EXPECT_EQ(Value(greeting, "KunBushoSuu", {7}), Value(found, "KunBushoSuu", {7}) + 1);
  EXPECT_EQ(Value(Dump("greeted"), "GameMode", {}), 5);
  EXPECT_EQ(Value(Dump("greeted"), "WindowState", {}), 4000);

  // The capital moved for 1000 gold and a fifth of control.
  const std::string moved = Dump("moved");
  EXPECT_EQ(Value(moved, "KunHonkyo", {7}), 7);
  const std::string before = Dump("beforeMove");
  EXPECT_EQ(Value(moved, "KunSihai", {7}), Value(before, "KunSihai", {7}) * 8 / 10);
  EXPECT_EQ(Value(moved, "KunKane", {7}), Value(before, "KunKane", {7}) - 1000);
  EXPECT_EQ(Value(moved, "GameMode", {}), 5);

  EXPECT_EQ(Value(Dump("rested"), "BuKyuyou", {36}), 4);
  EXPECT_EQ(Value(Dump("rested"), "GameMode", {}), 5);

  const std::string poor = Dump("poor");
  EXPECT_EQ(Value(poor, "GameMode", {}), 13) << "the search waits for gold it can pay";
  EXPECT_EQ(Value(poor, "KunKane", {7}), 299);
  const std::string nobody = Dump("nobody");
  EXPECT_EQ(Value(nobody, "KunKane", {7}), 0) << "a search costs its gold whatever it finds";
  EXPECT_EQ(Value(nobody, "GameMode", {}), 5);
  EXPECT_TRUE(Has(Trace(), "\"ev\":\"mode\",\"GameMode\":45,"));
}

}  // namespace
