#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/whole_file.h"
#include "state/launch.h"
#include "state/save_folder.h"
#include "state/number_file.h"
#include "state/scenario_load.h"

namespace velmora {

void WaitTimeSettei() {
  static constexpr std::array<i16, 10> kSentouWait = {10, 20, 30, 45, 60, 80, 100, 120, 140, 160};
  // The speeds come from a file the player can edit: keep them inside the table.
  F.NaiseiMsgSpeed = std::clamp<i16>(F.NaiseiMsgSpeed, 0, 9);
  F.SentouMsgSpeed = std::clamp<i16>(F.SentouMsgSpeed, 0, 9);
  F.NaiseiWait = i16(800 + 200 * F.NaiseiMsgSpeed);
  F.SentouWait = kSentouWait[std::size_t(F.SentouMsgSpeed)];
}

void MsgSpeedYomikomi() {
  std::vector<std::int64_t> speeds;
  std::string error;
  // The player's own file first; the game's folder holds the speeds it comes with.
  if (ReadNumberFile(PlayerFilePath("dat\\MS.dat"), 2, speeds, error) ||
      ReadNumberFile(GamePath("dat\\MS.dat"), 2, speeds, error)) {
    // The speeds index ten-entry pause tables: a hand-edited file must not reach past them.
    F.NaiseiMsgSpeed = i16(std::clamp<std::int64_t>(speeds[0], 0, 9));
    F.SentouMsgSpeed = i16(std::clamp<std::int64_t>(speeds[1], 0, 9));
  }
  WaitTimeSettei();
}

bool WriteMsgSpeeds() {
  const std::string text = " " + std::to_string(std::clamp<int>(F.NaiseiMsgSpeed, 0, 9)) +
                           "\r\n " + std::to_string(std::clamp<int>(F.SentouMsgSpeed, 0, 9)) +
                           "\r\n";
  return plat::WriteWholeFile(PlayerFilePath("dat\\MS.dat"), text.data(), text.size());
}

}  // namespace velmora
