/*
 * Draws the player's view of a war between two computer lords, one function per stage. Each reads
 * the attacker F.KouKun, the defender F.ShuKun and the target F.SelTo from shared state. Most
 * scenes lay text out through a frame helper, then sound an effect with KoukaOn and play an
 * opening animation. RivalsFightingScene instead animates its own plate frame by frame. Lords'
 * names are drawn in the lords' colour, and cities and generals in theirs.
 */
#include "scenes/rival_war_scenes.h"

#include <string>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/map_text.h"
#include "scenes/animations.h"
#include "scenes/layouts.h"
#include "scenes/name_colours.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kCentre = 280;

std::string Army(int kun) { return KunName(kun) + "軍"; }

// The black plate of the fighting, its grey frame drawn once.
void BattlePlate() {
  plat::Surface& d = U.Display[1];
  plat::FillBox(d, 160, 192, 400, 272, kBlack);
  plat::DrawBox(d, 160, 192, 400, 272, kWhite);
  // Seven rings step one pixel outward for each k from the inner box, and their grey fades from
  // 255 to 3 in steps of 42.
  for (int k = 0; k <= 6; ++k) {
    const int g = 255 - 42 * k;
    plat::DrawBox(d, 168 - k, 200 - k, 392 + k, 264 + k, plat::Rgb(g, g, g));
  }
}

// A word drawn a little off its place, as if shaken by the fighting.
void Jittered(int cx, int y, const std::string& text, int grey) {
  // Each call draws at a fresh random offset in x and y, so redrawing every frame makes the word
  // shake.
  const int x = cx - MapTextWidth(11, text) / 2 + Rng().Between1And(3) - 1;
  MojiByouga(U.Display[1], x, y + Rng().Between1And(3) - 1, 11, true, plat::Rgb(grey, grey, grey),
             text);
}

}  // namespace

void WarBeginsScene() {
  ResetMap();
  SaveDialogArea();
  WindowSyoukyo();
  LayoutS([] {
    ColouredLine(kCentre, 134, {{KunName(F.KouKun), LordColour()}, {"軍が", kPlainText}});
    ColouredLine(kCentre, 151, {{F.ToshiName[F.SelTo], CityColour()},
                                {"に攻め込みました！", kPlainText}});
  });
  UnrollAnimation();
  KoukaOn(17);
  Matsu(500);
}

void DefenderChoiceScene() {
  MakeWindow(1, 10, 11, 24, 15, -1);
  plat::FillBox(U.Display[1], 170, 186, 390, 246, kBlack);
  ColouredLine(kCentre, 200, {{KunName(F.ShuKun), LordColour()}, {"軍は", kPlainText}});
  // A nonzero ShutsugekiFlg means the defender sallied out; zero means he holds his walls.
  ColouredLine(kCentre, 220,
               {{F.ShutsugekiFlg ? "迎撃しました！" : "篭城しました！", kPlainText}});
  KoukaOn(42);
  WidenAnimation(176, 255);
}

void RivalsFightingScene() {
  WindowSyoukyo();
  BattlePlate();
  KoukaOn(26);
  LiftAnimation();
  plat::Surface& d = U.Display[1];
  // The loop runs forty-one frames. Each one clears the inner plate, scatters 100 random specks
  // and redraws the three lines, whose grey falls by 6 per frame from 255 to 15.
  for (int k = 0; k <= 40; ++k) {
    plat::FillBox(d, 170, 202, 390, 262, kBlack);
    for (int s = 0; s < 100; ++s) {
      const int x = 171 + Rng().Between1And(219) - 1, y = 203 + Rng().Between1And(58) - 1;
      const int g = 124 + Rng().Between1And(100);
      plat::FillBox(d, x, y, x + 1, y + 1, plat::Rgb(g, g, g));
    }
    const int grey = 255 - 6 * k;
    Jittered(kCentre, 206, Army(F.KouKun), grey);
    Jittered(kCentre, 224, "交戦中", grey);
    Jittered(kCentre, 242, Army(F.ShuKun), grey);
    // The 241 by 81 area at 160,192 covers the whole plate BattlePlate draws, from 160 to 400
    // across and 192 to 272 down.
    GazouTensou(U.Display[0], 160, 192, 241, 81, d, 160, 192);
    Matsu(20);
  }
}

void RivalWarResultScene(int mode) {
  LayoutB([mode] {
    const TextPiece kou{KunName(F.KouKun), LordColour()}, shu{KunName(F.ShuKun), LordColour()};
    switch (mode) {
      case kModeWarWon:
        ColouredLine(kCentre, 216, {kou, {"軍が", kPlainText}, shu, {"軍に", kPlainText}});
        ColouredLine(kCentre, 236, {{"勝利しました！", kPlainText}});
        break;
      case kModeWarLost:
        ColouredLine(kCentre, 216, {kou, {"軍は", kPlainText}, shu, {"軍に", kPlainText}});
        ColouredLine(kCentre, 236, {{"敗れました", kPlainText}});
        break;
      case kModeSiegeLifted:
        ColouredLine(kCentre, 216, {kou, {"軍は", kPlainText}});
        ColouredLine(kCentre, 236, {{"包囲を解いて撤退しました", kPlainText}});
        break;
      // Any other mode counts as a draw and is written as a single line midway between the two
      // rows.
      default: ColouredLine(kCentre, 226, {{"引き分けです", kPlainText}}); break;
    }
  });
  KoukaOn(17);
  WidenAnimation();
  MasuTensou(1, 0, 1, 1, 34, 36);
  Matsu(F.NaiseiWait);
}

void RivalPrisonerScene(int general, int mode) {
  static constexpr const char* kFates[] = {"投降しました", "解放されました", "首を打たれました",
                                           "救出されました"};
  LayoutB([general, mode] {
    ColouredLine(kCentre, 216, {{F.BuName[general], ClassColour(general)}, {"は", kPlainText}});
    // mode is used as an offset from kModePrisonerJoined into the four fates, so it must be one of
    // the four consecutive modes that start there.
    ColouredLine(kCentre, 236, {{kFates[mode - kModePrisonerJoined], kPlainText}});
  });
  KoukaOn(17);
  LiftAnimation();
}

void LordDestroyedScene(int lord) {
  LayoutM({0, 0, 34, 35}, [lord] {
    ColouredLine(kCentre, 224, {{KunName(lord), LordColour()}, {"は滅亡しました", kPlainText}});
  });
}

}  // namespace velmora
