// GetFlg: a click reduced to the city marker and the command button under it, by the tests the
// screen now running listens with (its record's hit rule).
#include "screens/hit_test.h"

#include "draw/ui.h"
#include "screens/prisoner_windows.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// A mode without a screen takes no click.
HitRule RuleOf(int gameMode) {
  const Screen* screen = ScreenOf(gameMode);
  return screen ? screen->hit : HitRule{};
}

// The buttons CheckCom tests: the screen's own, or the dialogue's answers.
std::span<const ButtonRun> CommandButtonsOf(int gameMode) {
  const HitRule rule = RuleOf(gameMode);
  return rule.buttons.empty() ? std::span<const ButtonRun>(kDialogAnswers) : rule.buttons;
}

// The battle's command pictures are tested only on the screens that show them.
std::span<const ButtonRun> WindowButtonsOf(int gameMode) {
  const HitRule rule = RuleOf(gameMode);
  return rule.button == ButtonTest::BattleWindow ? rule.buttons : std::span<const ButtonRun>();
}

// A speech window's answers are the buttons its record names, where its scene has put them.
std::span<const ButtonRun> SpeechButtonsOf(int gameMode) {
  const HitRule rule = RuleOf(gameMode);
  return rule.button == ButtonTest::Proposal ? rule.buttons : std::span<const ButtonRun>();
}

int FirstHit(std::span<const ButtonRun> runs, int PX, int PY) {
  for (const ButtonRun& run : runs)
    for (int n = run.first; n <= run.last; ++n)
      if (InButton(n, PX, PY, run.edge)) return n;
  return 0;
}

}  // namespace

bool InButton(int n, int PX, int PY, Edge edge) {
  const int x1 = U.ComX1[std::size_t(n)], x2 = U.ComX2[std::size_t(n)];
  const int y1 = U.ComY1[std::size_t(n)], y2 = U.ComY2[std::size_t(n)];
  if (edge == Edge::Inclusive) return x1 <= PX && PX <= x2 && y1 <= PY && PY <= y2;
  return x1 < PX && PX < x2 && y1 < PY && PY < y2;
}

int CheckCom(int PX, int PY) { return FirstHit(CommandButtonsOf(F.GameMode), PX, PY); }
int CheckBusho(int PX, int PY) { return FirstHit(kListRows, PX, PY); }
int CheckWcom(int PX, int PY) { return FirstHit(WindowButtonsOf(F.GameMode), PX, PY); }
int CheckSingen(int PX, int PY) { return FirstHit(SpeechButtonsOf(F.GameMode), PX, PY); }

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
    case kWindowAllianceTarget + kModeAllianceTarget:
    case kWindowCapitalTarget + kModeCapitalTarget:
    case kWindowWarTarget + kModeWarTarget:
    case kWindowSchemeTarget + kModeSchemeTarget:
      if (F.SelCom != 20) F.SelCom = 0;
      break;
    default: break;
  }
}

void GetFlg(int MX, int MY) {
  const HitRule rule = RuleOf(F.GameMode);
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
    case ButtonTest::Proposal: F.SelCom = u8(CheckSingen(MX, MY)); break;
    case ButtonTest::Aftermath: F.SelCom = u8(CheckSengoCom(MX, MY)); break;
    case ButtonTest::None: F.SelCom = 0; break;
  }
}

std::span<const ButtonRun> ClickableButtonsOf(int gameMode) {
  switch (RuleOf(gameMode).button) {
    case ButtonTest::Command:
    case ButtonTest::CommandOrCity: return CommandButtonsOf(gameMode);
    case ButtonTest::List: return kListRows;
    case ButtonTest::BattleWindow: return WindowButtonsOf(gameMode);
    case ButtonTest::Proposal: return SpeechButtonsOf(gameMode);
    case ButtonTest::Aftermath: return RuleOf(gameMode).buttons;
    default: return {};
  }
}

}  // namespace velmora
