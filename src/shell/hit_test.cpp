// GetFlg: a click reduced to the city marker and the command button under it, by the tests the
// screen now running listens with.
#include "shell/hit_test.h"
#include "state/form1.h"

namespace velmora {
namespace {

enum class CityTest { Marker, None, Kept };
enum class ButtonTest { Command, CommandOrCity, List, BattleWindow, Proposal, Aftermath, None };

struct FlgRule {
  CityTest city;
  ButtonTest button;
};

FlgRule RuleOf(int gameMode) {
  switch (gameMode) {
    case 0: case 6: case 8: case 11: case 18:
      return {CityTest::Marker, ButtonTest::CommandOrCity};
    case 1: case 3: case 7: case 9: case 10: case 12: case 13: case 16: case 17: case 32:
    case 36: case 67: case 68: case 69: case 72: case 73: case 75: case 77: case 79: case 80:
    case 81: case 85: case 86: case -200: case -5: case -3:
      return {CityTest::None, ButtonTest::Command};
    case 19: case 26: case 34: return {CityTest::None, ButtonTest::Proposal};
    case 666: return {CityTest::Kept, ButtonTest::Proposal};
    case 20: case 70: return {CityTest::None, ButtonTest::List};
    case 35: case 37: return {CityTest::Kept, ButtonTest::Aftermath};
    case 500: case 555: case 1000: case -260: case -250:
      return {CityTest::Kept, ButtonTest::BattleWindow};
    default: return {CityTest::None, ButtonTest::None};
  }
}

}  // namespace

int CheckToshi(int PX, int PY) {
  // Strictly inside: the marker's border pixels belong to the map, so two markers that touch
  // never both claim a point.
  for (int i = 1; i <= kToshiLast; ++i)
    if (F.ToshiX[i] < PX && PX < F.ToshiX[i] + 48 && F.ToshiY[i] < PY && PY < F.ToshiY[i] + 48)
      return i;
  return 0;
}

void YusenFlg() {
  // Picking a city on the map: the panel's buttons are still there, but a click on them means
  // the city below; only button 20 (cancel) keeps its own meaning.
  switch (F.WindowState + F.GameMode) {
    case 3008: case 5011: case 7006: case 11018:
      if (F.SelCom != 20) F.SelCom = 0;
      break;
    default: break;
  }
}

void GetFlg(int MX, int MY) {
  const FlgRule rule = RuleOf(F.GameMode);
  switch (rule.city) {
    case CityTest::Marker: F.SelToshi = u8(CheckToshi(MX, MY)); break;
    case CityTest::None: F.SelToshi = 0; break;
    case CityTest::Kept: break;
  }
  switch (rule.button) {
    case ButtonTest::Command: F.SelCom = u8(CheckCom(MX, MY)); break;
    case ButtonTest::CommandOrCity:
      F.SelCom = u8(CheckCom(MX, MY));
      YusenFlg();
      break;
    case ButtonTest::List: F.SelCom = u8(CheckBusho(MX, MY)); break;
    case ButtonTest::BattleWindow: F.SelCom = u8(CheckWcom(MX, MY)); break;
    // The proposal window's test (CheckSingen) and the aftermath's (CheckSengoCom) join in
    // with those windows; until then nothing there can be clicked.
    case ButtonTest::Proposal:
    case ButtonTest::Aftermath:
    case ButtonTest::None: F.SelCom = 0; break;
  }
}

std::span<const ButtonRun> ClickableButtonsOf(int gameMode) {
  switch (RuleOf(gameMode).button) {
    case ButtonTest::Command:
    case ButtonTest::CommandOrCity: return CommandButtonsOf(gameMode);
    case ButtonTest::List: return ListButtons();
    case ButtonTest::BattleWindow: return WindowButtonsOf(gameMode);
    default: return {};
  }
}

}  // namespace velmora
