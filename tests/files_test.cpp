// The settings file, Shift-JIS text and the one-instance lock.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "save/settings_file.h"
#include "test_folder.h"

namespace {

// "フルスクリーン" in Shift-JIS, as an old editor would have saved the file.
const std::string kSectionSjis = "\x83\x74\x83\x8B\x83\x58\x83\x4E\x83\x8A\x81\x5B\x83\x93";

// Each case writes its bytes as the settings file in a fresh folder and reads them back:
// fullScreen comes out -1 for a section of that name, whether stored as UTF-8, with a byte-order
// mark or as Shift-JIS, holding the key in any case with the value exactly "True", and 0 for every
// other case listed here.
TEST(SettingsFile, OnlyTheExactValueTrueGivesFullScreen) {
  // The binary noise case is built with an explicit length of 6 because its bytes hold a zero,
  // which would end a plain string literal early.
  struct Case {
    const char* name;
    std::string bytes;
    std::int16_t expected;
  } cases[] = {
      {"utf8", "[フルスクリーン]\r\nFullScreen=True\r\n", -1},
      {"utf8 with a byte-order mark", "\xEF\xBB\xBF[フルスクリーン]\nFullScreen = True\n", -1},
      {"shift-jis", "[" + kSectionSjis + "]\r\nFullScreen=True\r\n", -1},
      {"key in other case", "[フルスクリーン]\nfullscreen=True\n", -1},
      {"lower-case value", "[フルスクリーン]\nFullScreen=true\n", 0},
      {"False", "[フルスクリーン]\nFullScreen=False\n", 0},
      {"another section", "[画面]\nFullScreen=True\n", 0},
      {"no key", "[フルスクリーン]\n", 0},
      {"empty file", "", 0},
      {"binary noise", std::string("\xFF\xFE\x00\x01[\x81", 6), 0},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so no file written by an earlier case is left for a later read.
    TestFolder folder;
    folder.Write(velmora::kSettingsFile, c.bytes);
    EXPECT_EQ(velmora::ReadSettings(folder.path() + "/").fullScreen, c.expected) << c.name;
  }
  // Nothing is ever written into this folder, so the read finds no settings file and must fall
  // back to 0.
  TestFolder none;
  EXPECT_EQ(velmora::ReadSettings(none.path() + "/").fullScreen, 0) << "missing file";
  // What is no file reads as no settings, unread: a pipe must not hold the start.
  for (const auto& stand : TestFolder::kStands) {
    // Each stand puts something that is not a regular file under the settings file's name; the
    // read must give the default without reading it, so a pipe with no writer cannot hang the
    // program's start.
    none.Put(velmora::kSettingsFile, stand.stand);
    EXPECT_EQ(velmora::ReadSettings(none.path() + "/").fullScreen, 0) << stand.reason;
  }
}

TEST(SettingsFile, ASoundFontCanBeNamed) {
  TestFolder folder;
  folder.Write("Big.sf2", "sfbk");
  folder.Write(velmora::kSettingsFile, "[音源]\nSoundFont=" + (folder / "Big.sf2") + "\n");
  // The key takes a full path, and it is returned as written while it names a regular file.
  EXPECT_EQ(velmora::ReadSettings(folder.path() + "/").soundFont, folder / "Big.sf2");
  // A pipe named there would hold the synthesiser for ever; the usual choice stands instead.
  folder.Put("Big.sf2", TestFolder::Stand::Pipe);
  // Once that path is a pipe, the setting is not used and a different sound font is chosen.
  EXPECT_NE(velmora::ReadSettings(folder.path() + "/").soundFont, folder / "Big.sf2");
}

TEST(Text, ShiftJisBecomesUtf8AndUtf8StaysAsItIs) {
  EXPECT_EQ(plat::ToUtf8(kSectionSjis), "フルスクリーン");
  EXPECT_EQ(plat::ToUtf8("画面設定"), "画面設定");
  EXPECT_EQ(plat::ToUtf8("plain"), "plain");
}

// The inner block destroys first and second at its closing brace, so third succeeding shows that a
// lock is given up when its holder is destroyed.
TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  TestFolder folder;
  const std::string path = folder / "velmora.lock";
  {
    plat::InstanceLock first;
    ASSERT_EQ(first.Acquire(path), plat::InstanceLock::Result::Acquired);
    plat::InstanceLock second;
    EXPECT_EQ(second.Acquire(path), plat::InstanceLock::Result::HeldElsewhere);
  }
  plat::InstanceLock third;
  EXPECT_EQ(third.Acquire(path), plat::InstanceLock::Result::Acquired);
}

TEST(InstanceLock, ARunThatDiedLeavesNothingBlocking) {
  TestFolder folder;
  const std::string path = folder / "velmora.lock";
  // The lock is taken in another process, which ends through _exit and so runs no destructor that
  // could release it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    plat::InstanceLock lock;
    lock.Acquire(path);
    _exit(lock.Acquire(path) == plat::InstanceLock::Result::Unavailable ? 3 : 0);  // dies holding it
  }
  int status = 0;
  // Waiting for the child makes sure it has ended before the parent tries the lock.
  waitpid(child, &status, 0);
  plat::InstanceLock after;
  EXPECT_EQ(after.Acquire(path), plat::InstanceLock::Result::Acquired);
}

TEST(InstanceLock, SeparateFoldersDoNotBlockEachOther) {
  TestFolder one, two;
  plat::InstanceLock a, b;
  EXPECT_EQ(a.Acquire(one / "velmora.lock"), plat::InstanceLock::Result::Acquired);
  EXPECT_EQ(b.Acquire(two / "velmora.lock"), plat::InstanceLock::Result::Acquired);
}

// The folder does not exist, so no lock file can be made; this is reported as Unavailable,
// distinct from HeldElsewhere.
TEST(InstanceLock, AFolderThatCannotHoldTheLockIsReported) {
  plat::InstanceLock lock;
  EXPECT_EQ(lock.Acquire("/nonexistent-folder/velmora.lock"),
            plat::InstanceLock::Result::Unavailable);
}

}  // namespace
