/*
 * Builds each screen that follows a war the player fought in the work buffer U.Display[1], then
 * puts it on screen with MasuTensou from buffer 1 to 0 or through an opening animation. The scene
 * functions lay out map, panels and window; AftermathWindowText writes the words by F.GameMode,
 * either handed to LayoutF, LayoutB or LayoutM as their text routine or called directly after
 * MakeWindow and PutWCom. All of them work on the shared globals F and U, and RestoreDialogArea
 * needs the map under the windows already saved in U.ChipT.
 */
#include "scenes/aftermath_scenes.h"

#include <string>
#include <utility>
#include <vector>

#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "map/map_text.h"
#include "scenes/animations.h"
#include "scenes/authored_lines.h"
#include "scenes/layouts.h"
#include "scenes/name_colours.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kCentre = 280;

void Centred(int y, const std::string& text) {
  MojiKage(U.Display[1], kCentre - MapTextWidth(11, text) / 2, y, text);
}

// The lord's side of the panel drawn afresh, so his fame and gold read as the decision left
// them.
void RefreshLordPanel() {
  // The panel area is first restored from buffer 2, so the new fame and gold are not written over
  // the old figures.
  MasuTensou(2, 1, 34, 0, 48, 36);
  KaoByouga(35, 1, F.KunBu[F.MyKun], 1, 1);
  KunshuData(F.MyKun);
  PutNCom(F.MyKun);
  PutGCom(F.MyKun);
  ComFuka();
}

// The map under the prisoners' windows, as it was saved when the outcome was shown.
void RestoreDialogArea() {
  // Copies from U.ChipT's corner 0,0 back to kDialogX, kDialogY, covering the window that stood
  // there before the next one is drawn.
  GazouTensou(U.Display[1], kDialogX, kDialogY, kDialogW, kDialogH, U.ChipT, 0, 0);
}

int Prisoner() { return F.HokakuBu[F.HoryoNo][F.HoryoKun]; }

// The window's lines in the general's own speech style F.BuKuchou[bu], with {lord} as the captor
// F.HoryoKun; empty when the data has none.
std::vector<std::string> Spoken(int mode, int bu) {
  return StyleLines(mode, F.BuKuchou[bu], {{"lord", KunName(F.HoryoKun)}});
}

// The lord lost his last city: his panels have nothing left to show.
void StripePanels() {
  // A hatch of lines two pixels apart both ways over x 560..752 in three bands of rows: the band
  // 16..128 gets 57 horizontal and 97 vertical lines.
  constexpr plat::Pixel kStripe = plat::Rgb(128, 69, 45);
  plat::Surface& d = U.Display[1];
  for (const auto& [y1, y2] : {std::pair{16, 128}, std::pair{288, 416}, std::pair{432, 560}}) {
    for (int y = y1; y <= y2; y += 2) plat::DrawLine(d, 560, y, 752, y, kStripe);
    for (int x = 560; x <= 752; x += 2) plat::DrawLine(d, x, y1, x, y2, kStripe);
  }
}

}  // namespace

void WarMapScene() {
  MainGamen();
  ResetDisplay();
  PutGCom(F.MyKun);
  ComFuka();
  if (F.SenKekka == 40) StripePanels();
}

void WarMapRevealScene() {
  // The side panels slide in from the edges, then the map opens from the top.
  plat::Surface& screen = U.Display[0];
  const plat::Surface& work = U.Display[1];
  // Each of the three phases takes 11 steps of 20 ms (k from 16 to 96 by 8); the left strip grows
  // 7k/3 wide, from 37 to 224 pixels, ending where the middle column begins.
  for (int k = 16; k <= 96; k += 8) {
    GazouTensou(screen, 0, 0, 7 * k / 3, 576, work, 0, 0);
    Matsu(20);
  }
  KoukaOn(17);
  for (int k = 16; k <= 96; k += 8) {
    // The right strip mirrors it, its left edge moving from 731 to 544, the middle column's right
    // edge (224 + 320).
    GazouTensou(screen, 768 - 7 * k / 3, 0, 7 * k / 3, 576, work, 768 - 7 * k / 3, 0);
    Matsu(20);
  }
  KoukaOn(17);
  for (int k = 16; k <= 96; k += 8) {
    // The middle 320 columns open 6k rows deep, from 96 down to the full 576.
    GazouTensou(screen, 224, 0, 320, 6 * k, work, 224, 0);
    Matsu(20);
  }
  KoukaOn(17);
  MasuTensou(1, 0, 0, 0, 48, 36);
  Matsu(200);
}

void CapturedSoldiersScene() {
  ResetMap();
  MakeWindow(1, 8, 9, 26, 15, -1);
  for (int n : {26, 27, 28}) PutWCom(n);
  AftermathWindowText();
  MasuTensou(1, 0, 0, 0, 48, 36);
}

void CapturedGeneralsScene() {
  RestoreDialogArea();
  MakeWindow(1, 9, 9, 25, 15, -1);
  PutWCom(17);
  PutWCom(18);
  AftermathWindowText();
  MasuTensou(1, 0, 0, 0, 48, 36);
}

void PrisonerAudienceScene() {
  const int bu = Prisoner();
  // Once he has refused, employment is not offered to him again.
  if (F.HoryoShoguuMi == -1)
    LayoutF(bu, {23, 24, 25}, AftermathWindowText);
  else
    LayoutF(bu, {24, 25}, AftermathWindowText);
  MasuTensou(1, 0, 0, 0, 48, 36);
}

void PrisonerNewsScene() {
  // When the soldiers were let go ResetData stands in for the panel refresh, and only that mode
  // lifts its plate before the final copy.
  if (F.GameMode != kModePrisonerSoldiersLetGo) RefreshLordPanel();
  else ResetData(0, 1, 1);
  RestoreDialogArea();
  LayoutB(AftermathWindowText);
  if (F.GameMode == kModePrisonerSoldiersLetGo) LiftAnimation();
  MasuTensou(1, 0, 0, 0, 48, 36);
}

void PrisonerAnswerScene() {
  RefreshLordPanel();
  LayoutF(F.SelBu, {}, AftermathWindowText);
  MasuTensou(1, 0, 0, 0, 48, 36);
}

void RescuedToPlayerScene(int general) {
  // The name in its class colour and を share row 216, centred as one line; no MasuTensou follows,
  // since LiftAnimation copies the plate to the screen.
  LayoutB([general] {
    ColouredLine(kCentre, 216, {{F.BuName[general], ClassColour(general)}, {"を", kPlainText}});
    ColouredLine(kCentre, 236, {{"救出しました", kPlainText}});
  });
  KoukaOn(17);
  LiftAnimation();
}

void CallToArmsIgnoredScene() {
  // The pause comes before the lord's panel shows the lowered fame; the final copy starts at the
  // panel's column 34, and F.NaiseiWait then holds the screen.
  Matsu(500);
  RefreshLordPanel();
  LayoutM({5, 8, 30, 17}, AftermathWindowText);
  MasuTensou(1, 0, 34, 0, 48, 36);
  Matsu(F.NaiseiWait);
}

void AftermathWindowText() {
  const auto plate = [](const char* first, const char* second = nullptr) {
    // One line stands at 226, halfway between the rows 216 and 236 of a two-line plate, so both
    // kinds sit in the same middle.
    ColouredLine(kCentre, second ? 216 : 226, {{first, kPlainText}});
    if (second) ColouredLine(kCentre, 236, {{second, kPlainText}});
  };
  switch (F.GameMode) {
    case kModeCapturedSoldiers: {
      // Whole units of 1000 soldiers, the rest dropped, each costing 100 gold: 3500 prisoners read
      // as 3 units and 300 gold.
      const int n = F.HoryoHei[F.MyKun] / 1000;
      Centred(160, std::to_string(n) + "部隊の捕虜がいます");
      Centred(180, "（編入・帰郷 ： 金 " + std::to_string(n * 100) + "）");
      AnswerLabel(26, "編入");
      AnswerLabel(27, "解放");
      AnswerLabel(28, "帰郷");
      break;
    }
    case kModeCapturedGenerals:
      Centred(172, std::to_string(F.HokakuSuu[F.MyKun]) + "人の敵将を捕らえました");
      AnswerLabel(17, "引見");
      AnswerLabel(18, "解放");
      break;
    case kModePrisonerFate: {
      const int bu = Prisoner();
      FaceSpeech(bu, Spoken(kModePrisonerFate, bu));
      if (F.HoryoShoguuMi == -1) AnswerLabel(23, "登用");
      AnswerLabel(24, "解放");
      AnswerLabel(25, "斬首");
      break;
    }
    case kModePrisonerEmployed: case kModePrisonerFreed: case kModePrisonerExecuted:
    case kModePrisonerRefuses:
      FaceSpeech(F.SelBu, Spoken(F.GameMode, F.SelBu));
      break;
    case kModePrisonerSoldiersLetGo: plate("捕虜になった兵士は", "解放されました"); break;
    case kModePrisonersAllFreed: plate("捕虜になった武将を", "解放しました"); break;
    case kModePrisonerSoldiersJoined: plate("捕虜兵を編入しました"); break;
    case kModePrisonerSoldiersFreed: plate("捕虜兵を解放しました"); break;
    case kModePrisonerSoldiersHome: plate("捕虜兵を帰郷させました"); break;
    case kModeCallToArmsIgnored:
      Centred(212, "檄文に応じなかったため");
      Centred(232, "名声が下がりました");
      break;
    default: break;
  }
}

}  // namespace velmora
