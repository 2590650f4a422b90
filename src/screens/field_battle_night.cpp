// The night on screen: the player's commander asks whether the army stays or slips away, both
// commanders announce their plans, the night is fought with its redraws, and the formation
// chart closes it. A night that decides the battle ends as a day does.
#include "battle/battle_screen.h"
#include "battle/slides.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "field/combat.h"
#include "field/day_commands.h"
#include "field/night.h"
#include "screens/field_battle.h"
#include "screens/field_battle_events.h"
#include "screens/field_battle_show.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

using namespace field_show;

// The side's commander speaks the line `base` + its night plan. A side without a plan (a
// commander of no known tactic type on the first night) has nothing to announce; its number
// would be another screen's.
void AnnouncesPlan(int side, int base) {
  Speaker(side, Commander(side));
  const int plan = F.YoruSakusen[side];
  if (plan >= 1 && plan <= 4) Speech(base + plan);
}

// Step 1: the clock stops and the player's commander asks; the processing timer opens the
// night's command window.
void AskThePlayer() {
  Wait(0);
  F.KoujouCom = 0;
  Speaker(F.MyKun, Commander(F.MyKun));
  YComFuka();
  Speech(kModeNightOrders);
  F.GameMode = kRequestNightOrders;
  SetInterval(ShoriTimer, 1);
}

// Step 20: the enemy's plan, then the night fought and shown.
void NightFought() {
  const int P = F.MyKun, E = F.TekiKun;
  AnnouncesPlan(E, kModeEnemyNightPlanBase);
  YoruShori();
  bubuntekiRY(kRedrawFlags);
  bubuntekiRY(kRedrawFatigue);
  // Each side's losses of the night, struck by the other.
  StrikeAndShow(E, P);
  StrikeAndShow(P, E);
  Wait(RandomInterval());
}

}  // namespace

void ShowNightStep() {
  if (F.YasenPhase != 1050) return;  // the night is over: the dawn's tick shows it
  if (F.YasenStep >= 200) {
    ShowStep();
    return;
  }
  switch (F.YasenStep) {
    case 1: AskThePlayer(); break;
    case 10:
      AnnouncesPlan(F.MyKun, kModeNightPlanBase);
      Wait(RandomInterval());
      break;
    case 20: NightFought(); break;
    case 30:
      F.GameMode = kModeFormationChart;
      MsgSlide();
      Wait(1);
      break;
    default: break;
  }
}

}  // namespace velmora
