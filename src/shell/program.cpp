#include "draw/ui.h"
#include "shell/program.h"

#include <algorithm>

#include "campaign/map_panel.h"
#include "draw/drawing.h"
#include "draw/pictures.h"
#include "platform/image_io.h"
#include "scenes/scene.h"
#include "shell/command_buttons.h"
#include "shell/edition.h"
#include "shell/machine.h"
#include "shell/main_map.h"
#include "shell/pacing.h"
#include "shell/sound.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/new_game.h"

namespace velmora {

bool Form_Load(std::string& error) {
  for (plat::Surface& d : U.Display) d.Resize(768, 576);
  U.ChipT.Resize(400, 224);
  LoadSheets();

  // Without its scenario the game cannot run: stop before the title rather than play on it.
  if (!SetUpNewGame(error)) return false;
  ShokiCommandButtons();

  RecountAfterNewGame();

  SetInterval(ShoriTimer, 1);
  return true;
}

void Form_Unload() {
  KoukaOff();
  BgmStop();
  BgmClose();
}

void EndProgram() {
  Form_Unload();
  if (M().loop) M().loop->Quit();
}

void ShoriTimer_Timer() {
  F.BgmOK = true;
  SetInterval(ShoriTimer, 0);
  ShoriKaishi();
}

void MidiTimer_Timer() {
  // The device says "stopped" once the track has played to its end: start it again.
  if (MciSoushin("status bgm mode") == "stopped") {
    MciSoushin("seek bgm to start");
    MciSoushin("play bgm");
  }
}

namespace {

void Title() {
  if (!F.RogoZumi) {
    RogoHyouji();
    Matsu(1800);
    F.RogoZumi = true;
  }
  MainGamen();
  MasuTensou(2, 1, 0, 0, 48, 36);
  ToshiData();
  PutHata(0, 1);
  Enshutsu();
  MasuTensou(1, 0, 0, 0, 48, 36);
  ChangeBgm(2);
}

}  // namespace

namespace {

constexpr int kUnchanged = 0x7FFF;

struct DeferredChange {
  int request;
  int gameMode;     // kUnchanged: left as it is
  int windowState;  // kUnchanged: left as it is
};

// The requests a handler may leave in GameMode, and the mode and window each one opens.
constexpr DeferredChange kDeferredChanges[] = {
    {800, 80, 1000},         {1600, 16, kUnchanged},  {1700, 17, 14000},
    {1900, 19, kUnchanged},  {2000, 0, 2000},         {2600, 26, 8000},
    {3200, 32, kUnchanged},  {3400, 34, kUnchanged},  {3500, 35, kUnchanged},
    {3600, 36, kUnchanged},  {3700, 37, kUnchanged},  {5000, 500, 20000},
    {5100, -260, 20000},     {5550, 555, 20000},      {6660, 666, 20000},
    {6700, 67, kUnchanged},  {6800, 68, kUnchanged},  {6900, 69, 7000},
    {7500, 75, kUnchanged},  {7700, 77, kUnchanged},  {8500, 85, kUnchanged},
    {8600, -5, kUnchanged},  {-50, -5, kUnchanged},   {10000, 1000, 25000},
    {10100, -250, 25000},    {-40, 1, kUnchanged},    {-30, -3, kUnchanged},
    {-20, -200, 15000},      {-10, 0, 1000},
};

// The player ignored a call to arms: his fame suffers before the next lord's turn.
void AfterCallToArms() {
  if (F.KunGekibun[F.MyKun] == 1) {
    F.KunMeisei[F.MyKun] = i16(std::max(0, F.KunMeisei[F.MyKun] - 20));
    F.KunGekibun[F.MyKun] = 0;
    F.GameMode = 76;
    Enshutsu();
  }
  // The next lord's turn (ReadyTakoku) joins here with the campaign.
}

}  // namespace

void ShoriKaishi() {
  const int request = F.GameMode;
  if (request == 1) {
    Title();
    return;
  }
  if (request == 47 || request == 48 || request == 51) {
    AfterCallToArms();
    return;
  }
  for (const DeferredChange& change : kDeferredChanges) {
    if (change.request != request) continue;
    if (change.gameMode != kUnchanged) F.GameMode = i16(change.gameMode);
    if (change.windowState != kUnchanged) F.WindowState = i16(change.windowState);
    return;
  }
  // A request the table does not know changes nothing.
}

void RogoHyouji() {
  LoadPicture("pic\\zel.bmp", U.HChip);
  U.Display[1].Fill(0);
  // The nine 44 x 44 tiles of the logo, in the order they appear.
  static constexpr int kTiles[9][2] = {{0, 0},  {86, 86}, {86, 0}, {0, 86}, {42, 0},
                                       {86, 42}, {42, 86}, {0, 42}, {42, 42}};
  for (const auto& [x, y] : kTiles) {
    GazouTensou(U.Display[1], 320 + x, 224 + y, 44, 44, U.HChip, x, y);
    MasuTensou(1, 0, 0, 1, 48, 35);
    KoukaOn(5);
    Matsu(100);
  }
  const std::string version = "ver " + std::to_string(kEdition.major) + "." +
                              std::to_string(kEdition.minor) + "." +
                              std::to_string(kEdition.revision);
  MojiByouga(U.Display[0], 431, 373, 14, true, plat::Rgb(0, 0, 0), version);
  MojiByouga(U.Display[0], 432, 374, 14, true, plat::Rgb(255, 255, 255), version);
}

}  // namespace velmora
