// The special skills, solo attacks, relief forces and duels on screen: who speaks each line, and
// the damage and redraws that go with it. The rules decide; these steps show what they decided.
#include "battle/battle_screen.h"
#include "battle/slides.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "field/army.h"
#include "field/combat.h"
#include "field/events.h"
#include "screens/field_battle_events.h"
#include "screens/field_battle_show.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

using namespace field_show;

// The duel's words, 505..516.
constexpr int kChallenge = 505, kAccepted = 506, kChallengerParts = 507, kChallengedParts = 508,
              kLoserFalls = 509, kLoserTaken = 510, kWinnerKilled = 511, kWinnerTook = 512,
              kTaishouTook = 513, kLosersTaishouMourns = 514, kLosersTaishouTaken = 515,
              kTaishouKilled = 516;
// A round's words: the challenger's 750 + the line of the balance, the challenged's 760 - it.
constexpr int kChallengedsRound = kModeDuelRoundBase + 10;
// The duel's words stand a little longer than the battle's other lines.
constexpr int kDuelLinger = 500;

void Say(int side, int bu, int mode) {
  Speaker(side, bu);
  Speech(mode);
}

void WaitRandom() { Wait(RandomInterval()); }
void WaitLonger() { Wait(RandomInterval() + kDuelLinger); }

// The acting side's loss routine against the other side, and both fields shown again.
void StrikeTheOtherSide() { StrikeAndShow(F.KoudouKun, F.AiteKun); }

int Challenger() { return SlotGeneral(F.IkkiIchi1, F.IkkiKun1); }
int Challenged() { return SlotGeneral(F.IkkiIchi2, F.IkkiKun2); }
int Winner() { return SlotGeneral(F.IkkiShouIchi, F.IkkiShouKun); }
int Loser() { return SlotGeneral(F.IkkiHaiIchi, F.IkkiHaiKun); }

}  // namespace

void TokugiShori() {
  const int k = SkillJustUsed();
  TokugiJikkou();
  bubuntekiRY(kModeSkillLineBase + k);
  StrikeTheOtherSide();
}

void OmakeShori() {
  OmakeKougeki();
  StrikeTheOtherSide();
}

void EngunKougekiShori() {
  EngunKougeki();
  StrikeTheOtherSide();
}

void ShowSkillStep() {
  const int a = F.KoudouKun, b = F.AiteKun;
  const int k = SkillJustUsed();
  if (F.YasenStep == 101) {
    Say(a, F.TokugiBu, kModeSkillLineBase + k);
    TokugiShori();
  } else {
    // A skill aimed at one unit is answered by its general; one that strikes the whole army,
    // by its 大将.
    const int answers = k >= 4 ? SlotGeneral(F.TokugiAite, b) : TaishouOf(b);
    Say(b, answers, kModeSkillVictimBase + k);
  }
  WaitRandom();
}

void ShowSoloStep() {
  Say(F.KoudouKun, F.OmakeBu, kModeSoloAttack);
  OmakeShori();
  WaitRandom();
}

void ShowReliefStep() {
  const int a = F.KoudouKun;
  const int relief = F.EngunBu[a];
  switch (F.YasenStep) {
    case 121: Say(a, relief, kModeReliefArrives); break;
    case 122: Say(a, TaishouOf(a), kModeReliefThanks); break;
    case 123:
      Say(a, relief, kModeReliefAttacks);
      EngunKougekiShori();
      break;
    case 128: Say(a, relief, kModeReliefWithdraws); break;
    case 129: Say(a, TaishouOf(a), kModeReliefFarewell); break;
    default: return;
  }
  WaitRandom();
}

void ShowDuelStep() {
  const int one = F.IkkiKun1, two = F.IkkiKun2;
  const int winnerSide = F.IkkiShouKun, loserSide = F.IkkiHaiKun;
  switch (F.YasenStep) {
    case 151: Say(one, Challenger(), kChallenge); break;
    case 152: Say(two, Challenged(), kAccepted); break;
    case 153: Say(one, Challenger(), kModeDuelRoundBase + IkkiSerifu()); break;
    case 154: Say(two, Challenged(), kChallengedsRound - IkkiSerifu()); break;
    case 157: Say(one, Challenger(), kChallengerParts); break;
    case 158: Say(two, Challenged(), kChallengedParts); break;
    case 165: Say(loserSide, Loser(), kLoserFalls); break;
    case 155: Say(winnerSide, Winner(), kWinnerKilled); break;
    case 156: Say(winnerSide, TaishouOf(winnerSide), kTaishouKilled); break;
    case 167:
      bubuntekiRY(kLosersTaishouMourns);
      Say(loserSide, TaishouOf(loserSide), kLosersTaishouMourns);
      break;
    case 166: Say(loserSide, Loser(), kLoserTaken); break;
    case 159: Say(winnerSide, Winner(), kWinnerTook); break;
    case 160: Say(winnerSide, TaishouOf(winnerSide), kTaishouTook); break;
    case 168:
      bubuntekiRY(kLosersTaishouTaken);
      Say(loserSide, TaishouOf(loserSide), kLosersTaishouTaken);
      break;
    default: return;  // nothing to show; the clock keeps its pace
  }
  WaitLonger();
}

}  // namespace velmora
