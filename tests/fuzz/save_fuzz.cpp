// The readers of the player's files fed arbitrary bytes: a save with its staging and checks, the
// slot summary, the general data of a save's scenario, "MS.dat" and the settings file. Beyond
// the sanitizers' own reports, what must hold: a refused save leaves the game state byte for byte
// as it was, an accepted one saves again to the same values, and whatever the summary and the
// speeds take in is in range.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "save/settings_file.h"
#include "state/form1.h"
#include "state/derived.h"
#include "state/launch.h"
#include "state/new_game.h"
#include "state/save_file.h"
#include "state/scenario_load.h"

namespace {

using velmora::F;
using velmora::Form1;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "save fuzz: %s\n", what);
  std::abort();
}

// Plainly written: the game's own writer syncs to the disk, which would slow the fuzzer tenfold.
void Put(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  if (!out) Fail("cannot write the input's file");
}

// A game folder of its own with the scenario of the built game, and the opening set up.
struct Folder {
  std::string path;
  std::unique_ptr<Form1> opening;
  Folder() {
    char pattern[] = "/tmp/velmora-fuzz-XXXXXX";
    path = mkdtemp(pattern);
    const char* source = std::getenv("VELMORA_FUZZ_GAME_DIR");
    const std::string game = source != nullptr ? source : VELMORA_GAME_DIR;
    for (const char* dir : {"dat", "dat2"})
      std::filesystem::copy(game + "/" + dir, path + "/" + dir,
                            std::filesystem::copy_options::recursive);
    velmora::Launch().folder = path + "/";
    std::string error;
    if (!velmora::SetUpNewGame(error)) Fail(error.c_str());
    velmora::RecountAfterNewGame();
    F.MyKun = 3;
    opening = std::make_unique<Form1>(F);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

void Check(const std::uint8_t* data, std::size_t size) {
  static Folder folder;
  F = *folder.opening;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // The save: staged from a copy, never from F itself.
  Put(velmora::SaveFilePath(0), data, size);
  auto staged = std::make_unique<Form1>(F);
  std::string error;
  const velmora::LoadResult result = velmora::StageSave(0, *staged, error);
  if (!(F == *folder.opening)) Fail("staging a save changed the game");
  if (result == velmora::LoadResult::Loaded) {
    // What was accepted saves again to values that load to the same state.
    auto again = std::make_unique<Form1>(F);
    const std::string saved = velmora::SaveText(*staged);
    if (!velmora::GoukeichiCheck(saved, *again, error))
      Fail("an accepted save does not load again");
    if (velmora::SaveText(*again) != saved) Fail("an accepted save changes on its way back");
  }

  // The slot summary: whole and in range, or nothing.
  velmora::SearchSaveFile(0);
  if (F.SlotKun[0] != 0) {
    if (F.SlotKun[0] > velmora::kKunLast || F.SlotTsuki[0] < 1 || F.SlotTsuki[0] > 12)
      Fail("a slot summary out of range");
    for (int k = 0; k <= velmora::kKunLast; ++k)
      if (F.SlotKunBu[k][0] < 0 || F.SlotKunBu[k][0] > velmora::kBushoLast)
        Fail("a slot's general out of range");
  }
  F = *folder.opening;

  // The general data of a save's scenario.
  velmora::BushoData generals;
  velmora::ParseBushoData(text, generals, error);

  // The message speeds.
  Put(folder.path + "/dat/MS.dat", data, size);
  velmora::MsgSpeedYomikomi();
  if (F.NaiseiMsgSpeed < 0 || F.NaiseiMsgSpeed > 9 || F.SentouMsgSpeed < 0 ||
      F.SentouMsgSpeed > 9)
    Fail("a message speed out of range");

  // The settings file.
  Put(folder.path + "/" + velmora::kSettingsFile, data, size);
  const velmora::Settings settings = velmora::ReadSettings(folder.path + "/");
  if (settings.musicVolume < 0 || settings.musicVolume > 100 || settings.effectVolume < 0 ||
      settings.effectVolume > 100)
    Fail("a volume out of range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Check(data, size);
  return 0;
}
