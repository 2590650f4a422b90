// The music device's text commands and the looping of a finished track.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/headless_backend.h"

namespace {

// The quoted path stays one word with its quotes removed, giving four words: open, the path, alias
// and bgm.
TEST(MusicCommands, SplitKeepsAQuotedPathWithSpacesWhole) {
  const auto words = plat::SplitCommandWords("open \"/home/a b/bgm/bg1.mid\" alias bgm");
  ASSERT_EQ(words.size(), 4u);
  EXPECT_EQ(words[1], "/home/a b/bgm/bg1.mid");
}

// The player reads the hand-advanced clock now. The length lookup gives 90000 for any path and
// nothing for one containing "missing". Send returns 0 on success and leaves the reply in answer.
struct MusicFixture : ::testing::Test {
  std::uint64_t now = 0;
  plat::VirtualMusicPlayer player{[this] { return now; },
                                  [](const std::string& path) -> std::optional<std::uint64_t> {
                                    if (path.find("missing") != std::string::npos) return {};
                                    return 90000;
                                  }};
  plat::MusicCommands device{player};
  std::string answer;

  int Send(const std::string& command) { return device.Send(command, answer); }
};

// With length 90000, the track is playing at 89999 and stopped at 90000. After seeking to the
// start and playing again, at 100000 it is only 10000 in and still playing.
TEST_F(MusicFixture, ATrackPlaysToItsEndAndStartsAgainFromTheStart) {
  ASSERT_EQ(Send("open \"/g/bgm/bg2.mid\" alias bgm"), 0);
  ASSERT_EQ(Send("play bgm"), 0);
  now = 89999;
  Send("status bgm mode");
  EXPECT_EQ(answer, "playing");
  now = 90000;
  Send("status bgm mode");
  EXPECT_EQ(answer, "stopped");
  Send("seek bgm to start");
  Send("play bgm");
  now = 100000;
  Send("status bgm mode");
  EXPECT_EQ(answer, "playing");
}

// Stopping at 1000 keeps the place, and time passing while stopped is not used up. After playing
// again at 500000, 89000 remain, so 500000 + 88999 is still playing. After close, the alias is
// unknown and play fails.
TEST_F(MusicFixture, StopKeepsThePlaceAndCloseForgetsTheAlias) {
  Send("open /g/bg1.mid alias bgm");
  Send("play bgm");
  now = 1000;
  Send("stop bgm");
  now = 500000;  // stopped tracks do not run out
  Send("status bgm mode");
  EXPECT_EQ(answer, "stopped");
  Send("play bgm");
  now = 500000 + 88999;
  Send("status bgm mode");
  EXPECT_EQ(answer, "playing");
  EXPECT_EQ(Send("close bgm"), 0);
  EXPECT_NE(Send("play bgm"), 0);
}

TEST_F(MusicFixture, AMissingFileFailsQuietlyAndNeverReportsStopped) {
  EXPECT_NE(Send("open /g/missing.mid alias bgm"), 0);
  EXPECT_NE(Send("play bgm"), 0);
  EXPECT_NE(Send("status bgm mode"), 0);
  EXPECT_NE(answer, "stopped");  // so the game's loop never restarts it
}

// Each command fails for a different reason: empty, an unknown verb, open without an alias, an
// alias never opened, status without mode, and a seek that is not to start. Opening an alias that
// is already open also fails.
TEST_F(MusicFixture, CommandsThatAreNotUnderstoodFail) {
  const char* bad[] = {"", "dance bgm", "open x", "play other", "status bgm", "seek bgm to end"};
  Send("open /g/bg1.mid alias bgm");
  for (const char* command : bad) EXPECT_NE(Send(command), 0) << command;
  EXPECT_NE(Send("open /g/bg2.mid alias bgm"), 0) << "a second open of the alias";
}

}  // namespace
