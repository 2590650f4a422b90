// The player's own settings beside the full-screen switch: the volumes, the full-screen scaling
// and where screenshots go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/screenshots.h"
#include "platform/surface.h"
#include "save/settings_file.h"
#include "test_folder.h"

namespace {

// Each case writes its bytes to a fresh folder and reads both volumes back. A volume the file
// doesn't give stays at 100, as "silent music" shows for the missing Effects line. Values past the
// ends are held to them, so 250 reads as 100 and -5 as 0. A value that is no whole number ("loud",
// "50%") leaves 100. Keys under another section are ignored, and CRLF lines read like LF ones.
TEST(SettingsFile, VolumesAreWholeNumbersHeldTo0To100) {
  struct Case {
    const char* name;
    std::string bytes;
    int music, effects;
  } cases[] = {
      {"both", "[音量]\nMusic=40\nEffects=75\n", 40, 75},
      {"silent music", "[音量]\r\nMusic=0\r\n", 0, 100},
      {"too loud", "[音量]\nMusic=250\nEffects=-5\n", 100, 0},
      {"not a number", "[音量]\nMusic=loud\nEffects=50%\n", 100, 100},
      {"another section", "[音源]\nMusic=10\n", 100, 100},
      {"no file", "", 100, 100},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    // An empty byte string writes nothing, so the "no file" case reads a folder with no settings
    // file at all.
    if (!c.bytes.empty()) folder.Write(velmora::kSettingsFile, c.bytes);
    EXPECT_EQ(velmora::ReadSettings(folder.path() + "/").musicVolume, c.music) << c.name;
    EXPECT_EQ(velmora::ReadSettings(folder.path() + "/").effectVolume, c.effects) << c.name;
  }
}

TEST(SettingsFile, WholeMultiplesOnlyForTheExactValueTrue) {
  TestFolder folder;
  folder.Write(velmora::kSettingsFile, "[フルスクリーン]\nFullScreen=True\nWholeMultiples=True\n");
  EXPECT_TRUE(velmora::ReadSettings(folder.path() + "/").wholeMultiples);
  // This write replaces the whole file, so the FullScreen line is gone; fullScreen then reads as
  // 0.
  folder.Write(velmora::kSettingsFile, "[フルスクリーン]\nWholeMultiples=yes\n");
  EXPECT_FALSE(velmora::ReadSettings(folder.path() + "/").wholeMultiples);
  EXPECT_EQ(velmora::ReadSettings(folder.path() + "/").fullScreen, 0);
}

// Saves HOME, XDG_PICTURES_DIR and XDG_CONFIG_HOME, unsets them and points HOME at the test
// folder, so the result cannot depend on the machine's own desktop. The destructor sets each saved
// value back, or unsets it if it was unset before.
struct Environment {
  explicit Environment(std::string home) {
    for (const char* name : {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"}) {
      const char* v = std::getenv(name);
      saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
    setenv("HOME", home.c_str(), 1);
  }
  ~Environment() {
    for (auto& [name, value] : saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(Screenshots, GoToThePicturesFolderTheDesktopNames) {
  TestFolder home;
  Environment env(home.path());
  // With no user-dirs file, the folder is Pictures under HOME, with velmora appended.
  EXPECT_EQ(plat::ScreenshotFolder(), home.path() + "/Pictures/velmora");
  std::filesystem::create_directories(home / ".config");
  home.Write(".config/user-dirs.dirs",
             "# made by xdg-user-dirs\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  // The user-dirs file's $HOME is expanded, and its entry replaces Pictures.
  EXPECT_EQ(plat::ScreenshotFolder(), home.path() + "/Bilder/velmora");
  // The environment variable wins over the file and is used as it stands.
  setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
  EXPECT_EQ(plat::ScreenshotFolder(), "/srv/shots/velmora");
}

// The target "a/velmora" doesn't exist beforehand, so saving must create the folders. Two saves
// into one folder must come back as two different .png names that both exist.
TEST(Screenshots, AreWholePngsThatNeverReplaceAnOlderOne) {
  TestFolder folder;
  plat::Surface picture(800, 600);
  std::string error;
  const std::string first = plat::SaveScreenshot(picture, folder / "a/velmora", error);
  const std::string second = plat::SaveScreenshot(picture, folder / "a/velmora", error);
  ASSERT_FALSE(first.empty()) << error;
  ASSERT_FALSE(second.empty()) << error;
  EXPECT_NE(first, second);
  EXPECT_EQ(first.substr(first.size() - 4), ".png");
  EXPECT_TRUE(std::filesystem::exists(first));
  EXPECT_TRUE(std::filesystem::exists(second));

  // A plain file where a folder is needed makes the save return an empty name and fill `error`.
  folder.Write("file", "x");  // a file where the folder should be
  EXPECT_TRUE(plat::SaveScreenshot(picture, folder / "file/velmora", error).empty());
  EXPECT_FALSE(error.empty());
}

}  // namespace
