// The command pictures of the battle's message window: the day's or the night's three orders,
// or the strategist's plan to adopt or reject, each laid exactly under the rectangle a click is
// tested against.
#include "battle/battle_screen.h"
#include "battle/field_sides.h"
#include "battle/siege_pieces.h"
#include "battle/speech_window.h"
#include "draw/drawing.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "field/order_codes.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr int kPicture = 64;

// The pictures of com.bmp.
struct Picture {
  int sx, sy;
};
constexpr Picture kRetreat{0, 0}, kContinue{64, 0}, kContinueBarred{64, 64}, kNewTactic{128, 0},
    kAdopt{128, 0}, kReject{128, 64};


void Put(int command, Picture p) {
  const std::size_t n = std::size_t(command);
  GazouTensou(U.ChipT, U.ComX1[n] - kSpeechX, U.ComY1[n] - kSpeechY, kPicture, kPicture, U.HChip,
              p.sx, p.sy);
}

}  // namespace

void PutMeirei() {
  if (!IsFieldBattle()) {
    PutSiegeButtons();
    return;
  }
  LoadPicture("pic\\com.bmp", U.HChip, 192, 128);
  const int mode = F.GameMode;
  if (mode == kModeBattleOrders) {
    Put(201, kRetreat);
    // The day commands' check bars continue; the night never offers it.
    Put(202, F.YComFlg[2][1] == kCommandUnavailable ? kContinueBarred : kContinue);
    Put(203, kNewTactic);
  } else if (mode == kModeNightOrders) {
    // The night's three stand at rectangles of their own; its continue is always refused.
    Put(204, kRetreat);
    Put(205, kContinueBarred);
    Put(206, kNewTactic);
  } else if (mode == kModeStrategistPlan) {
    Put(219, kAdopt);
    Put(220, kReject);
  }
}

}  // namespace velmora
