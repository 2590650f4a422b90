// The plans' steps on screen: the strategist announces the plan and it strikes, the victim
// answers; the capture and the desertion are told line by line, and their last line carries
// them out.
#include "battle/battle_screen.h"
#include "battle/slides.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "field/combat.h"
#include "field/plans.h"
#include "screens/field_battle.h"
#include "screens/field_battle_events.h"
#include "screens/field_battle_show.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

using namespace field_show;

// The lines of the capture (steps 61..65) and the desertion (66..69) follow the steps one for
// one, from 951; the last step of each carries the plan out.
constexpr int kFirstSequenceStep = 61, kCaptureLastStep = 65, kDesertionLastStep = 69;
// The longer pause of the sequences, each line weighed before the next.
constexpr int kSequencePause = 500;

void StrategistSpeaks(int mode) {
  const int A = F.KoudouKun;
  Speaker(A, Strategist(A));
  Speech(mode);
}

// The victim's answer: the general the plan struck where it aimed at one (突出叩き, 部隊混乱,
// 武将捕獲), else the army's commander.
void VictimAnswers() {
  const int A = F.KoudouKun, B = F.AiteKun;
  const int plan = F.Keiryaku[A];
  const int slot = F.NeraiIchi[A];
  int bu = Commander(B);
  if ((plan == kPlanStrikeAdvanced || plan == kPlanConfuseUnit || plan == kPlanCaptureGeneral) &&
      slot >= 1 && slot <= 9)
    bu = F.ButaiBu[slot][B];
  Speaker(B, bu);
  Speech(kModePlanVictim + plan);
}

}  // namespace

void ShowPlanStep() {
  const int step = F.YasenStep;
  if (step == 51) {
    StrategistSpeaks(kModePlanCarriedOut);
    GunsiShori();
    Wait(RandomInterval());
  } else if (step == 52) {
    VictimAnswers();
    Wait(RandomInterval());
  } else if (step >= kFirstSequenceStep && step <= kDesertionLastStep) {
    StrategistSpeaks(kModePlanSequenceFirst + (step - kFirstSequenceStep));
    if (step == kCaptureLastStep || step == kDesertionLastStep) GunsiShori();
    Wait(RandomInterval() + kSequencePause);
  }
}

void GunsiShori() {
  const int A = F.KoudouKun, B = F.AiteKun;
  KeiryakuJikkou();
  bubuntekiRY(100 + F.Keiryaku[A]);
  StrikeAndShow(A, B);
}

}  // namespace velmora
