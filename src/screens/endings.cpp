// The questions after the endings: the staff roll after a victory, play again after a defeat.
#include "screens/endings.h"

#include <cstdio>
#include <string>

#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "scenes/epilogues.h"
#include "scenes/scene.h"
#include "screens/fresh_game.h"
#include "screens/screens.h"
#include "screens/staff_roll.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/war_fields.h"

namespace velmora {

void ReturnToTitle() {
  // The war that ended the game goes with it: after the staff roll its sides, prisoners' counts
  // and armies would otherwise stand in the fresh game behind the title.
  ClearWarHensuu();
  std::string error;
  if (!PrepareFreshGame(error)) {
    // The scenario went missing while the game ran: nothing to start again with.
    std::fprintf(stderr, "velmora: %s\n", error.c_str());
    EndProgram();
    return;
  }
  MainGamen();
  MasuTensou(2, 1, 0, 0, 48, 36);
  ToshiData();
  PutHata(0, 1);
  CurtainToTitleScene();
  F.GameMode = kRequestBackToTitle;
  SetInterval(ShoriTimer, 1);
}

namespace {

// After a victory: "はい" runs the staff roll; "いいえ" turns the question into the defeat's one,
// leaving the buttons where they are.
void AnswerVictoryQuestion() {
  if (F.SelCom == 19) {
    StartStaffRoll();
  } else if (F.SelCom == 20) {
    plat::Surface& d = U.Display[1];
    GazouTensou(d, 144, 432, 256, 64, U.Display[2], 144, 432);
    EpilogueGrid(false);
    MojiFuchi(d, 14, 160, 456, kTitleQuestion);
    GazouTensou(U.Display[0], 160, 448, 240, 32, d, 160, 448);
    F.GameMode = kRequestDefeat;
    SetInterval(ShoriTimer, 1);
  }
}

// After a defeat or the usurpation: "はい" plays again from the title, "いいえ" ends the program.
void AnswerDefeatQuestion() {
  if (F.SelCom != 19 && F.SelCom != 20) return;
  // The lost war's own state goes with the game: nothing of it may reach the next one, or the
  // dump of a program ended here.
  ClearWarHensuu();
  if (F.SelCom == 19) {
    BgmStop();
    BgmClose();
    if (F.BgmOK) ChangeBgm(2);
    ReturnToTitle();
  } else {
    BgmStop();
    BgmClose();
    EndProgram();
  }
}

constexpr HitRule kQuestion = {CityTest::None, ButtonTest::Command, kDialogAnswers};

constexpr ModeRequest kVictoryRequests[] = {
    {kRequestVictory, kModeVictoryQuestion, kUnchanged}};
// The time limit's defeat and a destroyed player's reach the same question.
constexpr ModeRequest kDefeatRequests[] = {
    {kRequestTimeLimitDefeat, kModeDefeatQuestion, kUnchanged},
    {kRequestDefeat, kModeDefeatQuestion, kUnchanged}};

constexpr ClickRoute kVictoryRoutes[] = {
    {kWindowQuestion + 19, kWindowQuestion + 20, true, AnswerVictoryQuestion}};
constexpr ClickRoute kDefeatRoutes[] = {
    {kWindowQuestion + 19, kWindowQuestion + 20, true, AnswerDefeatQuestion}};

constexpr Screen kScreens[] = {
    {.mode = kModeDefeatQuestion,
     .name = "defeat question",
     .hit = kQuestion,
     .routes = kDefeatRoutes,
     .requests = kDefeatRequests},
    {.mode = kModeVictoryQuestion,
     .name = "victory question",
     .hit = kQuestion,
     .routes = kVictoryRoutes,
     .requests = kVictoryRequests},
};

}  // namespace

std::span<const Screen> EndingScreens() { return kScreens; }

}  // namespace velmora
