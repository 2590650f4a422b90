// The speech window: a 320 x 160 picture composed in ChipT, framed and lined, with the speaker's
// face and the plate his words are written on, by the kind of message now shown.
#include "battle/speech_window.h"

#include "battle/battle_screen.h"
#include "battle/formation_chart.h"
#include "battle/speech.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

using plat::Rgb;

constexpr int kBattleOverButton = 226;

void StandardWindow() { MakeWindowChipT(0, 0, 19, 9, -1); }

// The colours of the plate the words are written on: the strategist's in brown, everyone
// else's in violet fading to ochre.
struct Plate {
  plat::Pixel edge;
  plat::Pixel (*band)(int r);
};

plat::Pixel StrategistBand(int r) {
  return Rgb(int(RoundHalfEven(r / 2.0)), int(RoundHalfEven(r / 3.0)), r - 23);
}
plat::Pixel GeneralBand(int r) {
  return Rgb(159 - r, int(RoundHalfEven((182 - r) / 2.0)), int(RoundHalfEven((182 - r) / 4.0)));
}

// The speaker's face and his plate; a defender speaks from the right-hand side.
void FaceAndPlate(const Plate& plate) {
  plat::Surface& t = U.ChipT;
  const bool defender = F.HanashiteKun == F.ShuKun;
  const int P = defender ? 12 : 1, c = defender ? 112 : 0;
  DrawFacePlus(t, P, 1, F.SelBu);
  plat::FillBox(t, 128 - c, 47, 304 - c, 139, plate.edge);
  for (int r = 49; r <= 129; r += 4) plat::FillBox(t, 130 - c, r, 302 - c, r + 4, plate.band(r));
  plat::DrawBox(t, 132 - c, 51, 300 - c, 135, Rgb(255, 255, 255));
  GazouTensou(U.Display[1], kSpeechX, kSpeechY, kSpeechW, kSpeechH, t, 0, 0);
}

// The end-of-battle window that waits for a click on its one button.
void BattleOverWindow() {
  const bool overBattle = F.GameMode == kModeSiegeOver;
  const int buttonTop = overBattle ? 128 : 144;
  U.ComX1[kBattleOverButton] = 352;
  U.ComX2[kBattleOverButton] = 416;
  U.ComY1[kBattleOverButton] = i16(buttonTop);
  U.ComY2[kBattleOverButton] = i16(buttonTop + 64);
  // -25 shows the window over the battle picture that was behind the speech window.
  if (overBattle)
    GazouTensou(U.ChipT, 0, 0, kSpeechW, kSpeechH, U.Display[2], kSpeechX, kSpeechY);
  const int p = overBattle ? 1 : 2;
  MakeWindowChipT(4, p, 15, p + 5, -1);
  // The "next" picture is laid exactly under the button's rectangle, so what the player sees is
  // what he clicks.
  constexpr int kNextX = 0, kNextY = 64, kButtonSize = 64;
  LoadPicture("pic\\com.bmp", U.HChip, 192, 128);
  GazouTensou(U.ChipT, 352 - kSpeechX, buttonTop - kSpeechY, kButtonSize, kButtonSize, U.HChip,
              kNextX, kNextY);
}

}  // namespace

void EnsureSpeechCanvas() {
  // Screens that borrow ChipT for a larger picture may leave it another size; a speech window
  // needs at least its own 320 x 160 (resizing clears it, which a new window does anyway).
  if (U.ChipT.width() < kSpeechW || U.ChipT.height() < kSpeechH)
    U.ChipT.Resize(kDialogW, kDialogH);
}

void MakeWindowChipT(int PX, int PY, int PXX, int PYY, int Naka) {
  EnsureSpeechCanvas();
  plat::Surface& t = U.ChipT;
  // -25 composes over the battle picture already copied here.
  if (F.GameMode != kModeSiegeOver) plat::FillBox(t, 0, 0, 320, 160, 0);
  if (Naka == -1) {
    constexpr int kInsideX = 48, kInsideY = 48;
    for (int y = PY + 1; y < PYY; ++y)
      for (int x = PX + 1; x < PXX; ++x)
        GazouTensou(t, 16 * x, 16 * y, 16, 16, U.Chip[0], kInsideX, kInsideY);
  }
  plat::Pixel lines = Rgb(255, 166, 90);
  if (F.YasenPhase == 1000 || F.YasenPhase == 1050) lines = Rgb(79, 79, 143);  // night
  if (F.YasenStep == 2 || F.YasenStep == 11) lines = Rgb(253, 76, 82);        // the player decides
  for (int y = 16 * PY + 8; y <= 16 * PYY + 8; y += 2)
    plat::DrawLine(t, 16 * PX + 8, y, 16 * PXX + 8, y, lines);
  BevelFrame(t, 16 * PX, 16 * PY, 16 * PXX + 15, 16 * PYY + 15);
  plat::DrawBox(t, 16 * PX + 9, 16 * PY + 9, 16 * PXX + 6, 16 * PYY + 6, 0);
  plat::DrawBox(t, 16 * PX + 10, 16 * PY + 10, 16 * PXX + 5, 16 * PYY + 5, Rgb(255, 255, 255));
}

void NewMsg() {
  EnsureSpeechCanvas();
  const int mode = F.GameMode;
  if (mode == kModeBattleOrders) {
    MakeWindowChipT(1, 0, 18, 9, -1);
    for (int i = 0; i <= 8; ++i)
      plat::DrawBox(U.ChipT, 16 + i, i, 303 - i, 159 - i, Rgb(20 * i, 20 * i, 20 * i));
    PutMeirei();
    // The general's line (BushoSerifu) joins in here.
  } else if (mode == kModeNightOrders) {
    StandardWindow();
    PutMeirei();
  } else if (mode == kModeStrategistPlan) {
    MakeWindowChipT(4, 2, 15, 7, -1);
    PutMeirei();
  } else if (mode == kModeFormationChart) {
    StandardWindow();
    Jinkeizu();
  } else if (mode >= kModeStrategistLineFirst && mode <= kModeStrategistLineLast) {
    StandardWindow();
    FaceAndPlate({Rgb(110, 74, 32), StrategistBand});
    GunsiSerifu();
  } else if (mode == kModeBattleOver || mode == kModeSiegeOver) {
    BattleOverWindow();
  } else {
    StandardWindow();
    FaceAndPlate({Rgb(63, 48, 111), GeneralBand});
    BushoSerifu();
  }
}

}  // namespace velmora
