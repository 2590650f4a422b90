// The start of the player's war scripts: lord 7 (曹操) chosen, his generals' proposals silenced
// and his purse and army filled, then the war command on city 8 (洛陽, 董卓's capital) up to an
// army sent out; and the fixture that runs such a script on a copy of the game and reads its
// dumps and the war results of its trace.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "run_program.h"

inline const std::string kPrelude =
    "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
    "set BuSingen[*][*] 0\nclick-city 7\nwait-input\nclick-com 17\nwait-input\n"
    "set NowKun 7\nset KunKane[7] 9000\n"
    "set NowKun 7\nset GameMode 0\nset WindowState 1000\n"
    "set ComOK[1] 1\nset ComOK[2] 1\nset ComOK[3] 1\nset ComOK[4] 1\nset ComOK[5] 1\n"
    "set ComOK[6] 1\nset KunKougekiHei[7] 6000\n";

// The war command on city 8 up to the sortie window.
inline const std::string kDeclare =
    "click-com 1\nwait-input\nclick-city 8\nwait-input\nclick-com 17\nwait-input\n";
// The commander from the second row (a general, not the lord, who is listed first) and the left
// wing from the first row of its own list.
inline const std::string kCommanderAndWing =
    "click-com 54\nwait-input\nclick-com 69\nwait-input\nclick-com 53\nwait-input\n";
// The commander and the wing, ten thousand troops asked for (six thousand are there) and eleven
// arrows.
inline const std::string kFill =
    kCommanderAndWing + "click-com 60\nclick-com 64\nclick-com 65\nwait-input\n";

// Sixty thousand men on each side, 曹操's bought with his gold, and the war declared on 洛陽.
inline const std::string kLargeArmiesDeclared =
    "set KunKougekiHei[7] 60000\nset KunKane[7] 30000\nset KunKougekiHei[8] 60000\n"
    "set KunShubiHei[8] 30000\n" +
    kDeclare;
// Every man of the sixty thousand sent out, with eleven arrows.
inline const std::string kEveryMan =
    "click-com 60\nclick-com 60\nclick-com 60\nclick-com 60\nclick-com 60\nclick-com 60\n"
    "click-com 64\nclick-com 65\nwait-input\n";

struct PlayerWarProgram : ::testing::Test {
  GameCopy game;
  ProgramRun run;

  // Runs the prelude and `script`, with `extra` arguments after the usual ones; the status is
  // left in `run`.
  void Launch(const std::string& script, bool checks = true,
              const std::vector<std::string>& extra = {}) {
    std::string text = kPrelude;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("dump ", 0) == 0) line = "dump " + game / (line.substr(5) + ".json");
      text += line + "\n";
    }
    game.Write("script.txt", text);
    std::filesystem::create_directories(ShotsFolder());
    std::vector<std::string> args = {"--headless", "--game-dir", game.path(), "--seed", "7",
                                     "--script", game / "script.txt", "--trace",
                                     game / "trace.jsonl", "--shots", ShotsFolder().string()};
    if (checks) args.push_back("--check-invariants");
    args.insert(args.end(), extra.begin(), extra.end());
    run = RunProgram(game.Program(), args, game / "output.txt");
  }
  void Run(const std::string& script, bool checks = true) {
    Launch(script, checks);
    ASSERT_EQ(run.status, 0) << run.output;
  }
  std::string Dump(const std::string& name) { return ReadFile(game / (name + ".json")); }
  // The war lines of the trace: the result of each decided day, in order.
  std::vector<int> WarResults(const std::string& kind) {
    std::vector<int> results;
    std::istringstream lines(ReadFile(game / "trace.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      if (!Has(line, "\"ev\":\"war\"") || !Has(line, "\"kind\":\"" + kind + "\"")) continue;
      results.push_back(std::stoi(line.substr(line.find("\"result\":") + 9)));
    }
    return results;
  }
  // The speeches of the trace, in order: who spoke (his side's lord) and on what occasion.
  struct Speech {
    int mode, speaker, side;
  };
  std::vector<Speech> Speeches() {
    std::vector<Speech> out;
    std::istringstream lines(ReadFile(game / "trace.jsonl"));
    auto number = [](const std::string& line, const std::string& key) {
      return std::stoi(line.substr(line.find("\"" + key + "\":") + key.size() + 3));
    };
    for (std::string line; std::getline(lines, line);) {
      if (!Has(line, "\"ev\":\"speech\"")) continue;
      out.push_back({number(line, "mode"), number(line, "speaker"), number(line, "side")});
    }
    return out;
  }
};

