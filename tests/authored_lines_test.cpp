// The generals' lines kept as data: the file we ship covers every window that speaks, within the
// width of its rows and with only the names each window fills; a damaged file is named with its
// line and stops the program before the title; the sworn brothers greet as they always have.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "scenes/authored_lines.h"
#include "scenes/proposal_lines.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/lists.h"

namespace {

using velmora::AuthoredLineTable;

std::string ShippedFile(const std::string& name = "lines.txt") {
  return ReadFile(std::string(VELMORA_TEST_DIR) + "/../data/text/" + name);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// The data check: it fails on the file in data/, so a missing style, a long line or a name no
// window fills is caught before the game ships.
TEST(AuthoredLines, TheShippedFileCoversEveryWindowThatSpeaks) {
  AuthoredLineTable table;
  std::string error;
  ASSERT_TRUE(velmora::ParseAuthoredLines(ShippedFile(), table, error)) << error;
  const std::vector<std::string> faults = velmora::CheckAuthoredLines(table);
  EXPECT_TRUE(faults.empty()) << Joined(faults);

  // The lines the game has always said, word for word.
  auto texts = [&](int mode, int style) {
    std::vector<std::string> out;
    for (const auto& l : table[{mode, style}]) out.push_back(l.text);
    return out;
  };
  EXPECT_EQ(
      texts(velmora::kModeRecruitGreeting, 3),
      (std::vector<std::string>{"お主には、ろくな家臣がおらんなぁ", "まぁ、俺がいれば十分か…"}));
  ASSERT_FALSE(texts(velmora::kModeSchemeVolunteer, 1).empty());
  EXPECT_EQ(texts(velmora::kModeSchemeVolunteer, 1)[0], "今回は、私が参りましょう");
  // The departing sage's saying, with the lord's name however long it is.
  EXPECT_EQ(texts(velmora::kModeOwnGeneralLeaves, 2),
            (std::vector<std::string>{"良禽は枝を選んで住み、", "賢臣は主を選んで仕う。",
                                      "{lord}殿は、我が主たりえなんだか…"}));
}

// A file that parses but lacks what the game needs, one fault at a time.
TEST(AuthoredLines, TheCheckNamesEachFault) {
  std::string whole;
  for (const velmora::SpokenMode& m : velmora::kSpokenModes)
    for (int s = m.firstStyle; s <= m.lastStyle; ++s)
      whole += "[" + std::to_string(m.mode) + " " + std::to_string(s) + "]\nよろしく頼む\n\n";
  AuthoredLineTable table;
  std::string error;
  ASSERT_TRUE(velmora::ParseAuthoredLines(whole, table, error)) << error;
  ASSERT_TRUE(velmora::CheckAuthoredLines(table).empty());

  struct Case {
    const char* fault;
    std::string text;
    std::string message;
  } cases[] = {
      {"a style missing", "", "[17 4] is missing"},
      {"a line of 17 full-width characters", "一二三四五六七八九十一二三四五六七", "wider than 16"},
      {"a name and 14 characters", "{lord}殿、一二三四五六七八九十一二", "wider than 16"},
      {"a name the window does not fill", "{rival}殿によろしく", "{rival} is no name"},
  };
  for (const Case& c : cases) {
    AuthoredLineTable damaged = table;
    if (c.text.empty())
      damaged.erase({velmora::kModeRecruitGreeting, 4});
    else
      damaged[{velmora::kModeRecruitGreeting, 4}] = {{c.text, 12}};
    const std::string faults = Joined(velmora::CheckAuthoredLines(damaged));
    EXPECT_TRUE(Has(faults, c.message)) << c.fault << ":\n" << faults;
  }

  // Half-width characters count half: 32 of them fill a row exactly.
  AuthoredLineTable narrow = table;
  narrow[{velmora::kModeRecruitGreeting, 4}] = {{std::string(32, 'a'), 3}};
  EXPECT_TRUE(velmora::CheckAuthoredLines(narrow).empty());
  // Words kept as the game has always said them may run past the width, and only they; their
  // names are still checked.
  AuthoredLineTable quoted = table;
  quoted[{velmora::kModeRecruitGreeting, 4}] = {{"{lord}殿は、我が主たりえなんだか…", 3, true}};
  EXPECT_TRUE(velmora::CheckAuthoredLines(quoted).empty());
  quoted[{velmora::kModeRecruitGreeting, 4}] = {{"{rival}殿は、我が主たりえなんだか…", 3, true}};
  EXPECT_TRUE(Has(Joined(velmora::CheckAuthoredLines(quoted)), "{rival} is no name"));
  // Lines for a window that does not speak are a mistyped key.
  narrow[{171, 4}] = {{"よろしく", 3}};
  EXPECT_TRUE(Has(Joined(velmora::CheckAuthoredLines(narrow)), "no window speaks mode 171"));
}

TEST(AuthoredLines, ADamagedFileIsRefusedWithItsLine) {
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "no entries"},
      {"# only a comment\n", "no entries"},
      {"[17 1]\nよし\n\n[17 2]\n", "line 4: [17 2] has no lines"},  // cut short
      {"[17 1]\n\nよし\n", "line 1: [17 1] has no lines"},
      {"[17]\nよし\n", "line 1: \"[17]\" is no key"},
      {"[17 11]\nよし\n", "is no key"},
      {"[x 1]\nよし\n", "is no key"},
      {"[17 1] extra\nよし\n", "is no key"},
      {"[17 1]quoted\nよし\n", "is no key"},
      {"[17 1] quoted extra\nよし\n", "is no key"},
      {"[17 1]\nよし\n[17 1]\nよし\n", "line 3: [17 1] stands twice"},
      {"よし\n", "line 1: a line under no key"},
      {"[17 1]\n一\n二\n三\n四\n", "line 5: more than 3 lines under [17 1]"},
      {"[17 1]\nよ\xE3\x81\n", "line 2: not UTF-8"},  // a character cut in half
      {"[17 1]\n\xFF\xFE\n", "line 2: not UTF-8"},
      {"[17 1]\n{lord殿\n", "line 2: a brace"},
      {"[17 1]\n{}殿\n", "line 2: a brace"},
      {"[17 1]\nlord}殿\n", "line 2: a brace"},
  };
  for (const Case& c : cases) {
    AuthoredLineTable table;
    std::string error;
    EXPECT_FALSE(velmora::ParseAuthoredLines(c.bytes, table, error)) << c.bytes;
    EXPECT_TRUE(Has(error, c.message)) << c.bytes << " gave: " << error;
    EXPECT_TRUE(table.empty());
  }

  // What an editor may add is taken: a byte-order mark, CR LF, trailing spaces, comments.
  AuthoredLineTable table;
  std::string error;
  ASSERT_TRUE(velmora::ParseAuthoredLines(
      "\xEF\xBB\xBF# c\r\n[-15 4]  \r\n# c\r\nこのままで良いぞ \r\n", table, error))
      << error;
  const auto& keep = table[{-15, 4}];
  ASSERT_EQ(keep.size(), 1u);
  EXPECT_EQ(keep[0].text, "このままで良いぞ");
  EXPECT_EQ(keep[0].fileLine, 4);
  EXPECT_FALSE(keep[0].quoted);

  // The mark holds for its own entry's lines only.
  ASSERT_TRUE(velmora::ParseAuthoredLines("[94 2] quoted \n一\n二\n\n[94 3]\n三\n", table, error))
      << error;
  const auto& saying = table[{94, 2}];
  const auto& after = table[{94, 3}];
  EXPECT_TRUE(saying.at(0).quoted && saying.at(1).quoted);
  EXPECT_FALSE(after.at(0).quoted);
}

TEST(AuthoredLines, NamesAreFilledWhereTheLineHoldsThem) {
  TestFolder game;
  std::filesystem::create_directory(game / "text");
  game.Write("text/lines.txt", "[17 4]\n{lord}殿、{lord}殿！\n{city}へ{rival}\n");
  velmora::Launch().folder = game.path() + "/";
  std::string error;
  ASSERT_TRUE(velmora::LoadAuthoredLines(error)) << error;
  // A name the caller did not give stays as written rather than vanish or break the line.
  EXPECT_EQ(velmora::StyleLines(velmora::kModeRecruitGreeting, 4, {{"lord", "劉備"}}),
            (std::vector<std::string>{"劉備殿、劉備殿！", "{city}へ{rival}"}));
  EXPECT_TRUE(velmora::StyleLines(velmora::kModeRecruitGreeting, 5).empty());

  std::filesystem::remove(game / "text/lines.txt");
  EXPECT_FALSE(velmora::LoadAuthoredLines(error));
  EXPECT_TRUE(Has(error, game.path() + "/text/lines.txt: ")) << error;
  velmora::Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
  ASSERT_TRUE(velmora::LoadAuthoredLines(error)) << error;
}

// The proposals' speeches and outcomes we ship: every proposal in every style, every outcome the
// screens ask for, within their rows, naming only the subjects each proposal has.
TEST(ProposalLines, TheShippedFilesCoverEveryProposal) {
  AuthoredLineTable speeches, outcomes;
  std::string error;
  ASSERT_TRUE(velmora::ParseAuthoredLines(ShippedFile("proposals.txt"), speeches, error)) << error;
  EXPECT_TRUE(velmora::CheckProposalLines(speeches).empty())
      << Joined(velmora::CheckProposalLines(speeches));
  ASSERT_TRUE(velmora::ParseAuthoredLines(ShippedFile("outcomes.txt"), outcomes, error,
                                          velmora::kHighestOutcomeVariant))
      << error;
  EXPECT_TRUE(velmora::CheckOutcomeLines(outcomes).empty())
      << Joined(velmora::CheckOutcomeLines(outcomes));
  // The proposer of a poaching, in the words the game has always used.
  std::vector<std::string> poach;
  for (const auto& l : speeches[{1, 5}]) poach.push_back(l.text);
  EXPECT_EQ(poach, (std::vector<std::string>{"{general}は{lord}に不満のようです",
                                             "すぐにでも、参りましょう"}));
}

// Files that parse but miss or get wrong what the screens need, one fault at a time, in each.
TEST(ProposalLines, TheCheckNamesEachFault) {
  AuthoredLineTable speeches, outcomes;
  for (int p = 1; p <= velmora::kProposalKinds; ++p) {
    for (int s = 1; s <= 10; ++s) speeches[{p, s}] = {{"よろしく頼む", 1}};
    for (int v : velmora::OutcomeVariants(p)) outcomes[{p, v}] = {{"終わりました", 1}};
  }
  ASSERT_TRUE(velmora::CheckProposalLines(speeches).empty());
  ASSERT_TRUE(velmora::CheckOutcomeLines(outcomes).empty());

  struct Case {
    const char* fault;
    bool outcome;
    std::pair<int, int> key;
    std::string text;  // "" = the entry removed
    std::string message;
  } cases[] = {
      {"a style missing", false, {22, 7}, "", "[22 7] is missing"},
      {"an outcome missing", true, {6, 2}, "", "[6 2] is missing"},
      {"a brother's leaving missing", true, {43, 112}, "", "[43 112] is missing"},
      {"a style that is none", false, {22, 0}, "よろしく", "[22 0]: the game shows no such"},
      {"an outcome with no variants", true, {7, 1}, "よし", "[7 1]: the game shows no such"},
      {"a proposal that is none", false, {44, 1}, "よし", "[44 1]: the game shows no such"},
      {"17 full-width characters", false, {5, 3}, "一二三四五六七八九十一二三四五六七",
       "wider than 16"},
      {"an outcome of 15", true, {5, 0}, "一二三四五六七八九十一二三四五", "wider than 14"},
      {"a name and 12 in an outcome", true, {5, 0}, "{lord}の一二三四五六七八九十一",
       "wider than 14"},
      {"a general where the proposal has none", false, {5, 3}, "{general}殿",
       "{general} is no name proposal 5 fills"},
      {"the player in an outcome", true, {12, 0}, "{you}の兵", "{you} is no name"},
      {"the actor in a speech", false, {12, 4}, "{actor}殿", "{actor} is no name"},
      {"a second lord where there is one", true, {17, 0}, "{lord2}と", "{lord2} is no name"},
      {"a city in the brothers' speech", false, {43, 1}, "{city}へ", "{city} is no name"},
  };
  for (const Case& c : cases) {
    AuthoredLineTable damaged = c.outcome ? outcomes : speeches;
    if (c.text.empty())
      damaged.erase(c.key);
    else
      damaged[c.key] = {{c.text, 12}};
    const std::string faults = Joined(c.outcome ? velmora::CheckOutcomeLines(damaged)
                                                : velmora::CheckProposalLines(damaged));
    EXPECT_TRUE(Has(faults, c.message)) << c.fault << ":\n" << faults;
  }

  // What each side may name: the brothers' leaving names the general and his city only after.
  AuthoredLineTable fine = outcomes;
  fine[{43, 17}] = {{"{general}は{city}へ", 3}, {"{lord}を頼り、{actor}の下を", 4}};
  fine[{18, 0}] = {{"{lord}が{lord2}の{city}へ", 3}};
  EXPECT_TRUE(velmora::CheckOutcomeLines(fine).empty()) << Joined(velmora::CheckOutcomeLines(fine));
}

TEST(ProposalLines, AreFilledAndSplitForTheScreens) {
  TestFolder game;
  std::filesystem::create_directory(game / "text");
  game.Write("text/proposals.txt", "[6 3]\n{general}が邪魔だな\n{lord}の奴には悪いが\n");
  game.Write("text/outcomes.txt", "[43 112]\n{general}も{city}へ\n\n[6 2]\n失敗\n");
  velmora::Launch().folder = game.path() + "/";
  std::string error;
  ASSERT_TRUE(velmora::LoadProposalTexts(error)) << error;
  EXPECT_EQ(velmora::ProposalLines(6, 3, {{"general", "典韋"}, {"lord", "曹操"}}),
            (std::vector<std::string>{"典韋が邪魔だな", "曹操の奴には悪いが"}));
  EXPECT_EQ(velmora::OutcomeLines(43, 112, {{"general", "趙雲"}, {"city", "襄陽"}}),
            (std::vector<std::string>{"趙雲も襄陽へ"}));
  EXPECT_EQ(velmora::OutcomeTemplate(43, 112), (std::vector<std::string>{"{general}も{city}へ"}));
  EXPECT_TRUE(velmora::ProposalLines(6, 4).empty());

  // The pieces a screen colours: each name apart, tagged; the text between as written.
  struct Piece {
    std::string text, name;
    bool operator==(const Piece&) const = default;
  };
  auto pieces = [](std::string_view line, std::initializer_list<velmora::Placeholder> names) {
    std::vector<Piece> out;
    for (auto& p : velmora::SplitPlaceholders(line, names)) out.push_back({p.text, p.name});
    return out;
  };
  EXPECT_EQ(pieces("{lord}は{lord2}の{city}に", {{"lord", "袁紹"}, {"lord2", "公孫瓚"},
                                                {"city", "北平"}}),
            (std::vector<Piece>{{"袁紹", "lord"}, {"は", ""}, {"公孫瓚", "lord2"}, {"の", ""},
                                {"北平", "city"}, {"に", ""}}));
  // A name not given stays as written; a brace that opens no name is text.
  EXPECT_EQ(pieces("殿、{you}と{", {}), (std::vector<Piece>{{"殿、", ""}, {"{you}", "you"},
                                                             {"と{", ""}}));

  // Each file refused with its name: missing, or with a key beyond its range.
  game.Write("text/outcomes.txt", "[43 204]\nよし\n");
  EXPECT_FALSE(velmora::LoadProposalTexts(error));
  EXPECT_TRUE(Has(error, game.path() + "/text/outcomes.txt: line 1: \"[43 204]\" is no key"))
      << error;
  std::filesystem::remove(game / "text/proposals.txt");
  EXPECT_FALSE(velmora::LoadProposalTexts(error));
  EXPECT_TRUE(Has(error, game.path() + "/text/proposals.txt: ")) << error;
  // The lines loaded before stay until a whole set loads.
  EXPECT_EQ(velmora::OutcomeLines(6, 2), (std::vector<std::string>{"失敗"}));
  velmora::Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
  ASSERT_TRUE(velmora::LoadProposalTexts(error)) << error;
}

// Without its lines the program says which file and line, and stops before the title.
TEST(AuthoredLines, TheProgramStopsBeforeTheTitleOnADamagedFile) {
  GameCopy game;
  game.Write("script.txt", "wait-input\n");
  auto run = [&] {
    return RunProgram(game.Program(),
                      {"--headless", "--game-dir", game.path(), "--script", game / "script.txt",
                       "--shots", game.path()},
                      game / "output.txt");
  };
  game.Write("text/lines.txt", "[17 1]\nよし\n[17 x]\nよし\n");
  ProgramRun damaged = run();
  EXPECT_EQ(damaged.status, 1);
  EXPECT_TRUE(Has(damaged.output, "text/lines.txt: line 3: \"[17 x]\" is no key"))
      << damaged.output;

  std::filesystem::remove(game / "text/lines.txt");
  ProgramRun missing = run();
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(Has(missing.output, "text/lines.txt: cannot open")) << missing.output;

  // The proposals' files as much as the speech's.
  game.Write("text/lines.txt", ShippedFile());
  std::filesystem::remove(game / "text/outcomes.txt");
  ProgramRun noOutcomes = run();
  EXPECT_EQ(noOutcomes.status, 1);
  EXPECT_TRUE(Has(noOutcomes.output, "text/outcomes.txt: cannot open")) << noOutcomes.output;
}

TEST(AuthoredLines, TheSwornBrothersGreetByWhetherTheEldestServes) {
  using velmora::F;
  struct Case {
    int scenario, general;
    bool eldestServes;
    const char* first;  // "" = the greeting stays his own
  } cases[] = {
      {60, 17, true, "なんと、長兄が居られるのか！"},
      {60, 17, false, "長兄の行方が分かり次第"},
      {60, 18, true, "なに？玄徳兄者が居るだと！"},
      {60, 18, false, "玄徳兄者が見つかれば、"},
      {60, 19, true, ""},
      {10, 17, true, ""},
  };
  for (const Case& c : cases) {
    F = velmora::Form1{};
    F.ShinarioNo = c.scenario;
    F.NowKun = 3;
    velmora::AppendKunBusho(F, 3, 24);
    velmora::AppendKunBusho(F, 3, 30);
    if (c.eldestServes) velmora::AppendKunBusho(F, 3, 16);
    std::vector<std::string> lines = {"own"};
    velmora::KyoudaiSerifu(c.general, lines);
    EXPECT_EQ(lines[0], *c.first ? c.first : "own") << c.scenario << " " << c.general;
    EXPECT_EQ(lines.size(), *c.first ? 3u : 1u);
  }
  // The eldest as the lord himself is no retainer to join.
  F = velmora::Form1{};
  F.ShinarioNo = 60;
  F.NowKun = 3;
  velmora::AppendKunBusho(F, 3, 16);
  velmora::AppendKunBusho(F, 3, 30);
  std::vector<std::string> lines;
  velmora::KyoudaiSerifu(18, lines);
  EXPECT_EQ(lines.at(0), "玄徳兄者が見つかれば、");
  F = velmora::Form1{};
}

}  // namespace
