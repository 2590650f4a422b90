#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/machine.h"
#include "shell/module1.h"
#include "state/number_file.h"
#include "state/scenario_load.h"

namespace velmora {

void MsgSpeedYomikomi() {
  std::vector<std::int64_t> speeds;
  std::string error;
  if (ReadNumberFile(GamePath("dat\\MS.dat"), 2, speeds, error)) {
    // The speeds index ten-entry pause tables: a hand-edited file must not reach past them.
    F.NaiseiMsgSpeed = i16(std::clamp<std::int64_t>(speeds[0], 0, 9));
    F.SentouMsgSpeed = i16(std::clamp<std::int64_t>(speeds[1], 0, 9));
  }
  WaitTimeSettei();
}

}  // namespace velmora
