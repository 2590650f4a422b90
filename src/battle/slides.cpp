// The three slide animations of the battle messages: the field battle's push-down slide with its
// sound and shake, and the siege's speech window sliding in from the speaker's side and out.
#include "battle/slides.h"

#include <algorithm>

#include "battle/formation_chart.h"
#include "battle/speech_window.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// Below the speech window the battle picture reaches the bottom of the screen.
constexpr int kBattleAreaH = 576 - kSpeechY;
constexpr int kScreenLeft = 16, kScreenTop = 12;

// The sound that goes with a field-battle message, by the step that shows it.
int SlideSound() {
  switch (F.YasenStep) {
    case 2: case 11: return 25;
    case 1: return F.YasenPhase < 1000 ? 16 : 20;
    case 151: case 152: return 9;
    case 153: case 154: return 45 + int(Floor(Rng().Rnd() * 3));
    case 165: case 166: return 49;
    default: return 20;
  }
}

// Plans that strike hard enough to shake the screen when they are carried out.
bool PlanShakes(int plan) {
  constexpr int kShaking[] = {3, 8, 9, 15, 16, 18, 19};
  return std::find(std::begin(kShaking), std::end(kShaking), plan) != std::end(kShaking);
}

bool MessageShakes() {
  if (F.YasenStep == 101) return true;
  return (F.YasenStep == 51 || F.YasenStep == 69) && PlanShakes(F.Keiryaku[F.KoudouKun]);
}

void Shake() {
  KoukaOn(43);
  for (int i = 0; i < 11; ++i) {
    const int a = int(RoundHalfEven(Rng().Rnd() * 16));
    U.DisplayLeft = 6 + a;
    U.DisplayTop = 8 + a;
    Matsu(30);
  }
  U.DisplayLeft = kScreenLeft;
  U.DisplayTop = kScreenTop;
  F.YureZumi = true;
}

void SpeechAreaToScreen() {
  GazouTensou(U.Display[0], kSpeechX, kSpeechY, kSpeechW, kSpeechH, U.Display[1], kSpeechX,
              kSpeechY);
}

void RestoreSpeechArea() {
  GazouTensou(U.Display[1], kSpeechX, kSpeechY, kSpeechW, kSpeechH, U.Display[2], kSpeechX,
              kSpeechY);
}

}  // namespace

void MsgSlide() {
  // The battle picture under the window waits in the background while the message pushes it
  // down.
  GazouTensou(U.Display[2], kSpeechX, kSpeechY, kSpeechW, kBattleAreaH, U.Display[0], kSpeechX,
              kSpeechY);
  NewMsg();
  const int step = F.SengoSerifuFlg == 1 ? 8 : 32;
  for (int k = 32; k <= kSpeechH; k += step) {
    GazouTensou(U.Display[1], kSpeechX, kSpeechY + k, kSpeechW, kBattleAreaH - k, U.Display[2],
                kSpeechX, kSpeechY);
    GazouTensou(U.Display[1], kSpeechX, kSpeechY, kSpeechW, k, U.ChipT, 0, kSpeechH - k);
    GazouTensou(U.Display[0], kSpeechX, kSpeechY, kSpeechW, kBattleAreaH, U.Display[1], kSpeechX,
                kSpeechY);
    Matsu(F.SentouWait);
    F.SengoSerifuFlg = 0;
  }
  KoukaOn(SlideSound());
  if (MessageShakes()) Shake();
  if (F.GameMode == kModeFormationChart) {
    if (F.YureZumi) {
      KoukaOn(49);
      F.YureZumi = false;
    }
    JinIdo();
  }
}

void MsgSlide2() {
  NewMsg();
  KoukaOn(28);
  if (F.HanashiteKun == F.KouKun) {
    // The attacker's window comes out of the left edge of its place.
    for (int w = 32; w <= kSpeechW; w += 32) {
      GazouTensou(U.Display[0], kSpeechX, kSpeechY, w, kSpeechH, U.ChipT, kSpeechW - w, 0);
      Matsu(F.SentouWait);
    }
    F.SlideHoukou = 1;
  } else {
    for (int s = kSpeechW - 32; s >= 0; s -= 32) {
      GazouTensou(U.Display[0], kSpeechX + s, kSpeechY, kSpeechW - s, kSpeechH, U.ChipT, 0, 0);
      Matsu(F.SentouWait);
    }
    F.SlideHoukou = 2;
  }
  F.SengoSerifuFlg = 0;
}

void MsgSlide3() {
  EnsureSpeechCanvas();
  GazouTensou(U.ChipT, 0, 0, kSpeechW, kSpeechH, U.Display[0], kSpeechX, kSpeechY);
  if (F.SlideHoukou == 2) {
    // The defender's window came in from the right and goes on out to the left.
    for (int s = kSpeechW; s >= 32; s -= 32) {
      RestoreSpeechArea();
      GazouTensou(U.Display[1], kSpeechX, kSpeechY, s, kSpeechH, U.ChipT, kSpeechW - s, 0);
      SpeechAreaToScreen();
      Matsu(F.SentouWait);
    }
  } else {
    for (int s = 0; s <= kSpeechW; s += 32) {
      RestoreSpeechArea();
      GazouTensou(U.Display[1], kSpeechX + s, kSpeechY, kSpeechW - s, kSpeechH, U.ChipT, 0, 0);
      SpeechAreaToScreen();
      Matsu(F.SentouWait);
    }
  }
  GazouTensou(U.Display[0], kSpeechX, kSpeechY, kSpeechW, kSpeechH, U.Display[2], kSpeechX,
              kSpeechY);
  F.SlideHoukou = 0;
  F.SengoSerifuFlg = 0;
}

}  // namespace velmora
