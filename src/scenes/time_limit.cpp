// The time limit: the usurper's warning at the start of the last year, the usurpation a year
// later, and the curtain that takes a finished game back to the title.
#include <string>

#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "scenes/animations.h"
#include "scenes/layouts.h"
#include "scenes/scene.h"
#include "scenes/window_text.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"
#include "state/modes.h"

namespace velmora {
namespace {

// The usurper has a face but no record among the generals: his name is written out here.
constexpr int kUsurperFace = 205;
constexpr const char* kUsurper = "司馬炎";

// The face window's stripes, outline and the usurper's face, without the window.
void UsurperFace() {
  plat::Surface& d = U.Display[1];
  for (int y = 163; y <= 223; y += 2) plat::DrawLine(d, 200, y, 463, y, kFaceStripes);
  plat::DrawBox(d, 202, 165, 461, 221, kGoldOutline);
  KaoByouga(6, 9, kUsurperFace, 1, 0);
}

void Warning() {
  plat::Surface& d = U.Display[1];
  SaveDialogArea();
  MakeWindow(1, 5, 8, 29, 16, -1);
  UsurperFace();
  SetCommand(22, 368, 224, 464, 256);
  PutWCom(22);
  MojiKage(d, 396, 233, "閉じる");
  MojiKage(d, 204, 146, std::string(kUsurper) + "(しばえん)");
  F.GameMode = kModeUsurperWarning;
  WString();
  KoukaOn(42);
  RiseAnimation();
}

void Usurpation() {
  plat::Surface& screen = U.Display[0];
  plat::Surface& d = U.Display[1];
  for (int y = 0; y <= 576; y += 2) plat::DrawLine(screen, 0, y, 767, y, kBlack);
  GazouTensou(d, 16, 16, 528, 544, screen, 16, 16);
  MakeWindow(1, 5, 8, 29, 16, -1);
  MojiKage(d, 204, 146, std::string(kUsurper) + "が謀反を起こしました！");
  BevelFrame(d, 198, 224, 464, 260, 0);
  plat::FillBox(d, 204, 230, 458, 254, kBlack);
  plat::FillBox(d, 206, 232, 456, 252, plat::Rgb(207, 192, 175));
  MojiFuchi(d, 11, 250, 235, "ゲ　ー　ム　オ　－　バ　－");
  UsurperFace();
  MojiKage(d, 206, 170, KunName(F.MyKun) + "殿にはご退位願う");
  MojiKage(d, 206, 186, "本日より、この司馬炎が");
  MojiKage(d, 206, 202, "政務を取り仕切る");
  KoukaOn(42);
  RiseAnimation();
  Matsu(2000);
  SetCommand(19, 200, 488, 280, 520);
  SetCommand(20, 280, 488, 360, 520);
  MojiFuchi(d, 14, 160, 456, "タイトル画面に戻りますか？");
  PutWCom(19);
  PutWCom(20);
  MojiKage(d, 218, 489, "はい");
  MojiKage(d, 292, 489, "いいえ");
  Matsu(2000);
  GazouTensou(screen, 16, 16, 512, 544, d, 16, 16);
  BgmStop();
  BgmClose();
}

}  // namespace

void MuhonEnshutsu(int Phase) {
  if (Phase == 0) Warning();
  else Usurpation();
}

void CurtainToTitleScene() {
  plat::Surface& screen = U.Display[0];
  plat::Surface& d = U.Display[1];
  KoukaOn(43);
  for (int x = 0; x < 768; x += 2) plat::DrawLine(screen, x, 0, x, 575, kBlack);
  // The two halves of the new screen slide in from the sides, faster and faster.
  int w = 16;
  for (int step = 1; step <= 60 && w < 381; ++step) {
    GazouTensou(screen, 0, 0, w, 576, d, 384 - w, 0);
    GazouTensou(screen, 768 - w, 0, w, 576, d, 384, 0);
    Matsu(20);
    w += step;
  }
  KoukaOn(8);
  GazouTensou(screen, 0, 0, 768, 576, d, 0, 0);
  for (int i = 0; i < 3; ++i) {
    const int r = int(RoundHalfEven(Rng().Rnd() * 16));
    U.DisplayLeft = 6 + r;
    U.DisplayTop = 8 + r;
    Matsu(30);
  }
  U.DisplayLeft = 16;
  U.DisplayTop = 12;
}

}  // namespace velmora
