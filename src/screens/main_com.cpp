// The side panel in the player's command phase: the six main commands open their choice or
// question in the command message box; the policy switches and the troop dials act at once and
// may be used as often as the player likes.
#include "screens/main_com.h"

#include <cstdint>

#include "campaign/city_choice.h"
#include "campaign/command_availability.h"
#include "campaign/panel_rules.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/city_choice_marks.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "scenes/window_text.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// What each main command opens: a city to choose on the map under its own window (with
// "やめる" as button 20), or a question answered by buttons 19 and 20 on the map's window.
struct MainCommand {
  std::int16_t window;
  std::int16_t mode;
  bool choosesCity;
};
constexpr MainCommand kMainCommands[7] = {
    {},
    {kWindowWarTarget, kModeWarTarget, true},
    {kWindowAllianceTarget, kModeAllianceTarget, true},
    {kWindowSchemeTarget, kModeSchemeTarget, true},
    {kWindowCapitalTarget, kModeCapitalTarget, true},
    {kWindowMap, kModeConfirmSearch, false},
    {kWindowMap, kModeConfirmRest, false},
};

}  // namespace

void RedrawCommandPanel() {
  // The figures are written over their boxes, so the boxes come back from the background first.
  MasuTensou(2, 1, 34, 9, 48, 36);
  ResetData(0, 1, 1);
  ComFukaCheck();
  ComFuka();
  MasuTensou(1, 0, 34, 9, 48, 36);
}

void MainCom() {
  const int n = F.SelCom;
  if (n < 1 || n > 6 || F.ComOK[std::size_t(n)] != 1) return;
  const MainCommand& command = kMainCommands[n];
  KoukaOn(5);
  AllFuka();
  F.WindowState = command.window;
  F.GameMode = command.mode;
  if (command.choosesCity) {
    ResetMap();
    SentakuFukaByouga();
  }
  ComMSWinbyouga();
  if (!command.choosesCity) PutWCom(19);
  PutWCom(20);
  WString();
  MasuTensou(1, 0, 0, 0, 48, 36);
}

void NaiseiCom() {
  const int policy = F.SelCom - 6;
  if (policy < 1 || policy > 4) return;
  KoukaOn(7);
  NextPolicyLevel(F.MyKun, policy);
  RedrawCommandPanel();
}

void GunjiCom() {
  if (F.SelCom < 11 || F.SelCom > 14) return;
  const bool moved = MoveTroops(F.MyKun, F.SelCom);
  RedrawCommandPanel();
  if (moved) KoukaOn(21);
}

}  // namespace velmora
