// The battle clock. Each tick plays one event: the opening speeches, then the day slots, where the
// step machine runs the slot's checks until it stops at something to show, the nightfall, the
// night and the dawn. The pause between ticks is the battle's pace; the player's decisions stop
// the clock until he clicks.
#include "screens/field_battle.h"
#include "screens/field_battle_events.h"

#include "battle/battle_indicators.h"
#include "battle/battle_screen.h"
#include "battle/slides.h"
#include "draw/drawing.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "field/clock.h"
#include "field/combat.h"
#include "field/events.h"
#include "field/speakers.h"
#include "field/steps.h"
#include "screens/field_battle_show.h"
#include "screens/scene_presenter.h"
#include "screens/war_script.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

using namespace field_show;

// The step that hands a decided battle to its end: the next call of the step machine goes on
// to the winner and the loser.
constexpr int kStepDecided = 29;

// The whole battle screen from the work buffer, after it was rebuilt for the night or the day.
void ShowWholeScreen() { MasuTensou(1, 0, 0, 0, 48, 36); }

// A front line used up: the side's field shows it gone.
void FrontUsedUp(int /*lord*/) { ReYasen(0, 0, 0, 3, 0, 0); }

// The next thousands move up after a pause.
void NextFront(int /*lord*/) {
  Matsu(750);
  HeisiScroll();
}

// The opening phases: each general in army slot 1 opens the battle for his side.
void Opening(int mode, int nextPhase) {
  SerifuHensuu();
  F.SingenJun = 1;
  Speech(mode);
  F.YasenPhase = i16(nextPhase);
}

void DaySlot() {
  SerifuHensuu();
  NextYS();
  F.WindowState = kWindowAnimating;
  TimeByouga();
  MasuTensou(1, 0, 16, 1, 32, 5);  // the clock's area
  ShowStep();
}

void Nightfall() {
  AsaYoruKirikaeEnsyutu();
  YasenDisplay();
  AsaYoruHensuu(1);
  ReYasen(3, 0, 0, 0, 0, 0);
  ShowWholeScreen();
  SerifuHensuu();
  Speech(kModeNightfall);
  F.YasenPhase = 1050;
}

void Dawn() {
  AsaYoruKirikaeEnsyutu();
  YasenDisplay();
  ShowWholeScreen();
  AsaYoruHensuu(0);
  // The dawn is the first slot of the day, so its words are the defender's commander's.
  SerifuHensuu();
  Speech(kModeDawn);
  Wait(RandomInterval());
}

}  // namespace

void StartFieldBattle() {
  SetLossView({FrontUsedUp, NextFront});
  F.GameMode = kModeWarResultFirst;
  Enshutsu();
  ChangeBgm(3);
  F.GameMode = kModeWarResultSecond;
  Enshutsu();
  F.WindowState = kWindowFieldBattle;
  F.GameMode = kModeOpeningAttacker;
  Wait(1);
}

void YasenTimer_Timer() {
  const int phase = F.YasenPhase;
  if (phase == 1) {
    Opening(kModeOpeningAttacker, 11);
    Wait(400);
  } else if (phase == 11) {
    Opening(kModeOpeningDefender, 13);
  } else if (phase == 13) {
    F.YasenStep = 0;
    F.YasenPhase = 100;
    // A test run's script may have decided this battle already: it ends at its first step.
    if (const int code = TakeScriptedWarResult()) {
      F.SenKekka = u8(code);
      F.YasenStep = kStepDecided;
    }
    Wait(500);
  } else if (phase >= 100 && phase <= 950) {
    DaySlot();
  } else if (phase == 1000) {
    Nightfall();
  } else if (phase == 1050) {
    NextYoruYS();
    ShowNightStep();
  } else if (phase == 1100) {
    Dawn();
  }
}

}  // namespace velmora
