// The headless script and the command line: what they accept and how they name a bad line.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/script.h"
#include "shell/command_line.h"

namespace {

// The text has sixteen lines. The comment line, the blank line and the trailing "# trailing
// comment" produce no command, which leaves fourteen: index 0 is click, 5 is "key ESC", 8 is
// "advance 1500", 10 is "wait-input 2000" and 11 is "shot title".
TEST(Script, ParsesEveryCommand) {
  const std::string text =
      "# a comment\n"
      "click 10 20\n"
      "rclick 1 2   # trailing comment\n"
      "\n"
      "move 5 6\nclick-com 134\nclick-city 4\nkey ESC\nkey g shift ctrl\n"
      "hold-space on\nadvance 1500\nwait-input\nwait-input 2000\nshot title\n"
      "dump /tmp/x.json\nquit\n";
  std::vector<plat::ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(plat::ParseScript(text, "s.txt", commands, error)) << error;
  ASSERT_EQ(commands.size(), 14u);
  using Verb = plat::ScriptCommand::Verb;
  EXPECT_EQ(commands[0].verb, Verb::Click);
  EXPECT_EQ(commands[0].line, 2);
  EXPECT_EQ(commands[1].verb, Verb::RightClick);
  EXPECT_EQ(commands[5].a, plat::key::Escape);
  // The lowercase "g" still maps to key G, and both modifiers after it are kept as flags on the
  // same command.
  EXPECT_EQ(commands[6].a, plat::key::G);
  EXPECT_TRUE(commands[6].shift && commands[6].ctrl);
  EXPECT_TRUE(commands[7].on);
  EXPECT_EQ(commands[8].a, 1500);
  EXPECT_EQ(commands[10].a, 2000);
  EXPECT_EQ(commands[11].name, "title");
}

TEST(Script, ABadLineIsNamedWithItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"clik 1 2", "s.txt:1: unknown command 'clik'"},
      {"\nclick 1", "s.txt:2: click needs two whole numbers X Y"},
      {"click 1 2x", "s.txt:1: click needs two whole numbers X Y"},
      {"advance -5", "s.txt:1: advance needs milliseconds, 0 or more"},
      {"key F13", "s.txt:1: unknown key 'F13'"},
      {"key G alt", "s.txt:1: key modifiers are shift and ctrl, not 'alt'"},
      {"hold-space maybe", "s.txt:1: hold-space needs on or off"},
      {"shot ../../etc/x", "s.txt:1: a shot name cannot hold '/'"},
      {"quit now", "s.txt:1: quit takes nothing"},
      {"war-result 0", "s.txt:1: war-result needs a result code 1..255"},
      {"war-result 31 2", "s.txt:1: war-result needs a result code 1..255"},
      {"wait-input 0", "s.txt:1: wait-input takes at most one limit in milliseconds"},
  };
  for (const Case& c : cases) {
    std::vector<plat::ScriptCommand> commands;
    std::string error;
    // ParseScript answers false and fills error with the exact text. The commands vector is not
    // checked after a failure.
    EXPECT_FALSE(plat::ParseScript(c.text, "s.txt", commands, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLine, OptionsAndTheirErrors) {
  // argv[0] is taken as the program name, so the lambda puts "velmora" in front of the options.
  // The cast only fits the literal array to the char** parameter.
  auto parse = [](std::vector<const char*> args, velmora::Options& o, std::string& error) {
    args.insert(args.begin(), "velmora");
    return velmora::ParseCommandLine(int(args.size()), const_cast<char**>(args.data()), o, error);
  };
  velmora::Options o;
  std::string error;
  // Every option that takes a value is given one here. Only the headless flag, seed and scale are
  // checked afterwards.
  ASSERT_TRUE(parse({"--headless", "--seed", "42", "--script", "s", "--trace", "t", "--shots", "d",
                     "--dump-state", "f", "--game-dir", "g", "--scale", "2"},
                    o, error));
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.scale, 2);

  struct Case {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number 0 or more, not '-1'"},
      {{"--scale", "0"}, "--scale needs a whole number 1..8, not '0'"},
      {{"--script", "s"}, "--script needs --headless"},
  };
  // error is shared by every case, so each failing parse must overwrite it. Otherwise the previous
  // case's message would be compared. "--script" on its own is refused because it needs
  // "--headless".
  for (const Case& c : cases) {
    velmora::Options bad;
    EXPECT_FALSE(parse(c.args, bad, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
