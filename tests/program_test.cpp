// The whole program, run headless through its command line: the start, the logo, the title's
// music, the trace, the shot and the state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/files.h"
#include "platform/midi_info.h"
#include "run_program.h"

namespace {

// Each Run writes the script to script.txt and runs the chosen edition headless with seed 7. The
// trace goes to trace.jsonl, shots to the game folder and the state dump to dump.json.
struct ProgramFixture : ::testing::Test {
  GameCopy game;

  ProgramRun Run(const std::string& script, std::vector<std::string> extra = {},
                 const std::string& program = "velmora") {
    game.Write("script.txt", script);
    std::vector<std::string> args = {"--headless", "--game-dir", game.path(), "--seed", "7",
                                     "--script", game / "script.txt", "--trace", game / "trace.jsonl",
                                     "--shots", game.path(), "--dump-state", game / "dump.json"};
    // `extra` comes after the defaults; NamedOutputsAreWrittenThroughLinks relies on its later
    // --dump-state being the one that takes effect.
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(game.Program(program), args, game / "output.txt");
  }

  // Splits trace.jsonl into its lines; a missing or empty trace gives an empty vector.
  std::vector<std::string> TraceLines() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(game / "trace.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

bool Has(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

TEST_F(ProgramFixture, TheStartShowsTheLogoOnceAndOpensTheTitleMusic) {
  ProgramRun run = Run("wait-input\nshot title\n");
  ASSERT_EQ(run.status, 0) << run.output;

  // Nine logo tiles, each with the click of effect 5 and a pause of 100 ms, then 1800 ms.
  std::vector<std::string> logo;
  for (const std::string& line : TraceLines())
    if (Has(line, "\"ev\":\"sound\"") || Has(line, "\"ev\":\"wait\"")) logo.push_back(line);
  // 19 = nine tiles, each a sound line followed by a wait line, plus the closing 1800 ms wait. So
  // even indexes are sounds and odd ones are waits.
  ASSERT_EQ(logo.size(), 19u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(Has(logo[2 * i], "\"n\":5")) << logo[2 * i];
    EXPECT_TRUE(Has(logo[2 * i + 1], "\"ms\":100")) << logo[2 * i + 1];
  }
  EXPECT_TRUE(Has(logo[18], "\"ms\":1800"));

  std::vector<std::string> music;
  for (const std::string& line : TraceLines())
    if (Has(line, "\"ev\":\"music\"")) music.push_back(line);
  ASSERT_GE(music.size(), 4u);
  // The quote around the file name in the open command is escaped inside the JSON trace line,
  // hence the backslash before it.
  EXPECT_TRUE(Has(music[2], "bgm/bg2.mid\\\" alias bgm")) << music[2];
  EXPECT_TRUE(Has(music[3], "\"cmd\":\"play bgm\""));

  const std::string dump = ReadFile(game / "dump.json");
  EXPECT_TRUE(Has(dump, "\"GameMode\":1,")) << dump;
  EXPECT_TRUE(Has(dump, "\"WindowState\":6000")) << dump;
  EXPECT_TRUE(Has(dump, "\"MidiTimer\":5000")) << dump;
  // These eight bytes are the PNG file signature.
  EXPECT_EQ(ReadFile(game / "title.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// Both runs share one folder, so the second overwrites the first's trace and shot. The non-empty
// check keeps two empty traces from passing as equal.
TEST_F(ProgramFixture, TheSameSeedAndScriptGiveTheSameRun) {
  const std::string script = "wait-input\nadvance 12000\nshot a\n";
  ASSERT_EQ(Run(script).status, 0);
  const std::string trace = ReadFile(game / "trace.jsonl");
  const std::string shot = ReadFile(game / "a.png");
  ASSERT_EQ(Run(script).status, 0);
  EXPECT_EQ(ReadFile(game / "trace.jsonl"), trace);
  EXPECT_EQ(ReadFile(game / "a.png"), shot);
  EXPECT_FALSE(trace.empty());
}

TEST_F(ProgramFixture, AFinishedTrackStartsAgainWithinFiveSeconds) {
  double lengthMs = 0;
  ASSERT_TRUE(plat::MidiDurationMs(game / "bgm/bg2.mid", lengthMs));
  // Advancing 5100 ms past the track's length, for example 65100 ms for a 60000 ms track, leaves
  // room for the restart the test expects.
  ASSERT_EQ(Run("wait-input\nadvance " + std::to_string(int(lengthMs) + 5100) + "\n").status, 0);
  std::uint64_t opened = 0, restarted = 0;
  std::regex time("\"t\":([0-9]+)");
  // Opening and restarting are matched by substring, and the time of the last matching line of
  // each wins. The restart must come after the open and no later than length + 5000 ms plus 16 ms
  // of slack.
  for (const std::string& line : TraceLines()) {
    std::smatch m;
    std::regex_search(line, m, time);
    if (Has(line, "alias bgm")) opened = std::stoull(m[1]);
    if (Has(line, "seek bgm to start")) restarted = std::stoull(m[1]);
  }
  ASSERT_GT(restarted, opened);
  EXPECT_LE(restarted - opened, std::uint64_t(lengthMs) + 5000 + 16);
}

TEST_F(ProgramFixture, EscapeEndsTheGameAndClosesTheMusic) {
  ProgramRun run = Run("wait-input\nkey ESC\nadvance 5000\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> lines = TraceLines();
  ASSERT_GE(lines.size(), 2u);
  // Stopping and then closing the music must be the trace's last two lines.
  EXPECT_TRUE(Has(lines[lines.size() - 2], "\"cmd\":\"stop bgm\""));
  EXPECT_TRUE(Has(lines.back(), "\"cmd\":\"close bgm\""));
}

TEST_F(ProgramFixture, ASecondStartInTheSameFolderSaysWhyAndFails) {
  plat::InstanceLock running;
  // The test holds the lock file itself for the rest of the test, so the program's own start finds
  // it taken.
  ASSERT_EQ(running.Acquire(game / "velmora.lock"), plat::InstanceLock::Result::Acquired);
  ProgramRun run = Run("wait-input\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.output, "is already running")) << run.output;
  // The refused run writes no trace.
  EXPECT_FALSE(std::filesystem::exists(game / "trace.jsonl"));
  // The other edition is another program with a lock of its own.
  EXPECT_EQ(Run("wait-input\n", {}, "velmora-vavir").status, 0);
  EXPECT_TRUE(std::filesystem::exists(game / "trace.jsonl"));
}

TEST_F(ProgramFixture, BadCommandLinesAndScriptsAreNamedAndExitWithStatusTwo) {
  ProgramRun run = Run("wait-input\n", {"--frobnicate"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Has(run.output, "unknown option '--frobnicate'")) << run.output;

  run = Run("wait-input\nclick 1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Has(run.output, "script.txt:2: click needs two whole numbers X Y")) << run.output;

  run = Run("wait-input\nclick-com 999\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Has(run.output, "script.txt:2: no command rectangle 999")) << run.output;

  // A fixture's set is held to the field's name, indexes and width when it runs.
  const struct {
    const char* line;
    const char* says;
  } sets[] = {
      {"set KunKane[3]\n", "script.txt:2: set needs a field name and a whole number"},
      {"set Nenn 1\n", "script.txt:2: no field named Nenn"},
      {"set Nen 256\n", "script.txt:2: 256 does not fit Nen (0..255)"},
      {"set Doumei[2][16] 1\n", "script.txt:2: Doumei: index 16 is past its last, 15"},
  };
  // Each bad set runs in a script of its own, so each message is checked alone.
  for (const auto& c : sets) {
    run = Run(std::string("wait-input\n") + c.line);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_TRUE(Has(run.output, c.says)) << run.output;
  }
}

TEST_F(ProgramFixture, ASetWritesOneFieldForTheRestOfTheScript) {
  ASSERT_EQ(Run("wait-input\nset KunKane[3] 123456\nset Doumei[2][5] 1\nset Nen 49\n").status,
            0);
  const std::string dump = ReadFile(game / "dump.json");
  // The members as the dump writes them, up to the value that was set.
  auto member = [&](const std::string& name) {
    const std::size_t at = dump.find("\"" + name + "\":");
    return at == std::string::npos ? std::string() : dump.substr(at, 120);
  };
  EXPECT_TRUE(Has(member("Nen"), "\"Nen\":49,")) << member("Nen");
  const std::string kane = member("KunKane");
  // From the array's '[', the third comma is the one right before element 3. For example,
  // "[a,b,c,123456," gives "123456," as the next seven characters.
  std::size_t third = kane.find('[');  // lord 3's gold follows the third comma
  for (int comma = 0; comma < 3 && third != std::string::npos; ++comma)
    third = kane.find(',', third + 1);
  ASSERT_NE(third, std::string::npos) << kane;
  EXPECT_EQ(kane.substr(third + 1, 7), "123456,") << kane;
  // The all-zero row is row 1; row 2 follows with only its element 5 set to 1.
  EXPECT_TRUE(Has(member("Doumei"), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,1,"))
      << member("Doumei");
}

// Everything the command line names is checked: a folder that is not there, a script that is no
// file, a trace that cannot be written each end the run with a message and status 2.
TEST_F(ProgramFixture, UnusableFoldersScriptsAndOutputsAreNamedAndFail) {
  const struct {
    std::string script;
    std::vector<std::string> extra;
    int status;
    const char* says;
  } cases[] = {
      {"wait-input\n", {"--game-dir", "/nonexistent"}, 2, "/nonexistent is not a folder"},
      {"wait-input\n", {"--game-dir", ""}, 2, "--game-dir needs a name"},
      {"wait-input\n", {"--script", game.path()}, 2, "is a folder"},
      {"wait-input\n", {"--trace", "/dev/full"}, 2, "cannot write the whole trace /dev/full"},
      {std::string("wait-input\nfo\x01o") + '\0' + "\x1B[2J\n", {}, 2, "'fo\\x01o\\0\\x1B[2J'"},
      {"\xEF\xBB\xBFwait-input\n", {}, 0, ""},
  };
  for (const auto& c : cases) {
    ProgramRun run = Run(c.script, c.extra);
    EXPECT_EQ(run.status, c.status) << c.says << ": " << run.output;
    EXPECT_TRUE(Has(run.output, c.says)) << run.output;
    // A missing game folder must be reported on a single output line.
    if (c.extra.size() == 2 && c.extra[1] == "/nonexistent") {  // said once, not file by file
      EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
  }
}

// The title's music as no file: the title comes up in silence, the run and its trace go on.
TEST_F(ProgramFixture, TitleMusicThatIsNoFileLeavesTheTitleSilent) {
  // Each entry of TestFolder::kStands is put at bgm/bg2.mid in turn. The run must still end with
  // status 0 and trace the play command.
  for (const auto& stand : TestFolder::kStands) {
    game.Put("bgm/bg2.mid", stand.stand);
    ProgramRun run = Run("wait-input\n");
    EXPECT_EQ(run.status, 0) << stand.reason << ": " << run.output;
    EXPECT_TRUE(Has(ReadFile(game / "trace.jsonl"), "\"cmd\":\"play bgm\"")) << stand.reason;
  }
}

// A dump or shot whose name is a link (or a device) is written through it; the link stays.
TEST_F(ProgramFixture, NamedOutputsAreWrittenThroughLinks) {
  // The link targets exist beforehand, so after the run the links must still be links and their
  // targets must hold the output.
  game.Write("real.json", "");
  game.Write("real.png", "");
  std::filesystem::create_symlink(game / "real.json", game / "link.json");
  std::filesystem::create_symlink(game / "real.png", game / "s.png");
  ProgramRun run = Run("wait-input\nshot s\n", {"--dump-state", game / "link.json"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::is_symlink(game / "link.json"));
  EXPECT_TRUE(std::filesystem::is_symlink(game / "s.png"));
  EXPECT_TRUE(Has(ReadFile(game / "real.json"), "\"RandomDraws\""));
  // Bytes 1 to 3 of a PNG file spell PNG.
  EXPECT_EQ(ReadFile(game / "real.png").substr(1, 3), "PNG");
}

TEST_F(ProgramFixture, EachEditionShowsItsOwnVersion) {
  ProgramRun three = RunProgram(game.Program(), {"--version"}, game / "e");
  EXPECT_EQ(three.status, 0);
  EXPECT_EQ(three.output, "Velmora 3.0.0\n");
  ProgramRun four = RunProgram(game.Program("velmora-vavir"), {"--version"}, game / "e");
  EXPECT_EQ(four.output, "Velmora Vavir 4.0.0\n");
}


TEST(ProgramWithoutDisplay, SaysSoInsteadOfPlayingInvisibly) {
  GameCopy game;
  // With no display variable set, a run without --headless must exit 1 and point to --headless in
  // its message.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  ProgramRun run = RunProgram(game.Program(), {"--game-dir", game.path()}, game / "output.txt");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("cannot open a window"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

}  // namespace
