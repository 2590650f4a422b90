// The unit tests are linked with one edition's record and test its rules; the program the other
// tests run, velmora, must be that same edition, or the two kinds of test would each pass on a
// different game.
#include <gtest/gtest.h>

#include <string>

#include "engine/edition.h"
#include "run_program.h"

TEST(Edition, TheTestsAndTheProgramTheyRunAreOneEdition) {
  TestFolder folder;
  const velmora::Edition& e = velmora::kEdition;
  const ProgramRun run =
      RunProgram(std::string(VELMORA_GAME_DIR) + "/velmora", {"--version"}, folder / "out");
  EXPECT_EQ(run.output, std::string(e.title) + " " + std::to_string(e.major) + "." +
                            std::to_string(e.minor) + "." + std::to_string(e.revision) + "\n");
}
