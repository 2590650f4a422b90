#include "shell/gold_key.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

bool GoldKeyWorksHere() {
  switch (F.WindowState) {
    case kWindowMap:
    case kWindowAllianceTarget:
    case kWindowCapitalTarget:
    case kWindowWarTarget:
    case kWindowProposal:
    case kWindowSchemeTarget: return true;
    // The city details: only for one of his own cities.
    case kWindowCityDetails: return F.SelKun == F.MyKun;
    default: return false;
  }
}

}  // namespace

void GoldKey(bool Shift, bool Ctrl) {
  if (!GoldKeyWorksHere()) return;
  const std::int64_t gift = Ctrl ? 10000 : Shift ? 1000 : 100;
  i32& gold = F.KunKane[F.MyKun];
  // Held down, the key would carry the treasury past the largest sum it can hold: it stops there.
  gold = i32(std::min<std::int64_t>(std::int64_t(gold) + gift,
                                    std::numeric_limits<i32>::max()));
  GazouTensou(U.Display[1], 592, 288, 96, 32, U.Display[2], 592, 288);
  SuujiMigiyose(U.Display[1], 623, 295, 11, true, plat::Rgb(0, 0, 0), gold);
  SuujiMigiyose(U.Display[1], 624, 296, 11, true, plat::Rgb(255, 255, 255), gold);
  GazouTensou(U.Display[0], 592, 288, 96, 32, U.Display[1], 592, 288);
  KoukaOn(38);
}

}  // namespace velmora
