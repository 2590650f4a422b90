#include "shell/program.h"

#include "platform/image_io.h"
#include "shell/edition.h"
#include "shell/machine.h"
#include "shell/module1.h"
#include "shell/pictures.h"
#include "state/form1.h"
#include "state/new_game.h"

namespace velmora {

void Form_Load() {
  for (plat::Surface& d : F.Display) d.Resize(768, 576);
  F.ChipT.Resize(400, 224);
  LoadSheets();

  ShokiHensuu();

  SetInterval(ShoriTimer, 1);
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
  ChangeBgm(2);
}

}  // namespace

void ShoriKaishi() {
  switch (F.GameMode) {
    case 1: Title(); break;
    default: break;  // a request the table does not know changes nothing
  }
}

void RogoHyouji() {
  LoadPicture("pic\\zel.bmp", F.HChip);
  F.Display[1].Fill(0);
  // The nine 44 x 44 tiles of the logo, in the order they appear.
  static constexpr int kTiles[9][2] = {{0, 0},  {86, 86}, {86, 0}, {0, 86}, {42, 0},
                                       {86, 42}, {42, 86}, {0, 42}, {42, 42}};
  for (const auto& [x, y] : kTiles) {
    GazouTensou(F.Display[1], 320 + x, 224 + y, 44, 44, F.HChip, x, y);
    MasuTensou(1, 0, 0, 1, 48, 35);
    KoukaOn(5);
    Matsu(100);
  }
  const std::string version = "ver " + std::to_string(kEdition.major) + "." +
                              std::to_string(kEdition.minor) + "." +
                              std::to_string(kEdition.revision);
  MojiByouga(F.Display[0], 431, 373, 14, true, plat::Rgb(0, 0, 0), version);
  MojiByouga(F.Display[0], 432, 374, 14, true, plat::Rgb(255, 255, 255), version);
}

}  // namespace velmora
