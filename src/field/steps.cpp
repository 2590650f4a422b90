// The steps of a day slot. Each step does its work when a call reaches it and names the next.
// Moving to a step the screen shows ends the call, and that step's own work waits for the next
// tick (the player's answer to a question, the next line of a sequence); moving to a step with
// nothing to show runs it at once. The checks that stay on their step while they find more
// (the follow-up at 31, the rush ahead at 41, the computer's captures) are shown only when they
// stay.
#include "field/steps.h"

#include <utility>

#include "field/battle_end.h"
#include "field/clock.h"
#include "field/decisions.h"
#include "field/events.h"
#include "field/follow_up.h"
#include "field/orders.h"
#include "field/order_codes.h"
#include "state/derived.h"
#include "state/form1.h"
#include "war/captures.h"
#include "war/war_results.h"

namespace velmora {

namespace {

// The battle is over and waits for the last click.
constexpr int kBattleOver = 226;

// Moves to `step` and ends the call: the screen shows it.
bool Show(int step) {
  F.YasenStep = i16(step);
  return false;
}

// Moves to `step` and runs it in the same call.
bool Run(int step) {
  F.YasenStep = i16(step);
  return true;
}

bool PlayerActs() { return F.KoudouKun == F.MyKun; }

// The acting side's plan is ready: the enemy may see through it, else it is carried out, the
// captures and the desertion by their own sequences.
bool CarryOutPlan() {
  if (BougyoSeihi()) return Show(53);
  switch (F.Keiryaku[F.KoudouKun]) {
    case kPlanCaptureLeader: case kPlanCaptureGeneral: return Show(61);
    case kPlanDesertion: return Show(66);
    default: return Show(51);
  }
}

// Step 0: the strategist first.
bool StartOfSlot() {
  F.ToppaFlg = 0;
  switch (GunsiCheck()) {
    case 1: return PlayerActs() ? Show(1) : Run(3);
    case 2:
      if (PlayerActs()) return Show(5);
      F.KeiryakuJunbi[F.TekiKun] = 0;
      return Run(12);
    default: return PlayerActs() ? Show(11) : Run(12);
  }
}

// Step 3: the computer decides on its strategist's plan.
bool ComputerPlan() {
  const bool adopted = SaiyouAlgo();
  F.OidashiFlg[F.TekiKun] = 0;
  if (!adopted) return Run(12);
  F.Meirei[F.TekiKun] = kOrderPlan;
  return Show(4);
}

// Step 11: the player's answer to the day's question.
bool PlayerCommand() {
  const int me = F.MyKun;
  switch (F.KoujouCom) {
    case kAnswerRetreat:
      F.SenKekka = u8(Taikyaku(me));
      return Run(200);
    case kAnswerContinue:
      if (F.Meirei[me] != kOrderPlan) return Show(23);
      if (F.KeiryakuJunbi[F.KoudouKun] > 0) return Show(59);
      return CarryOutPlan();
    case kAnswerNewTactic: return Show(22);
    default: return false;
  }
}

// Step 12: the computer keeps its course or its commander picks an order.
bool ComputerCommand() {
  const int k = F.KoudouKun;
  if (SeikanAlgo()) {
    if (F.ZenMeirei[k] != kOrderPlan || F.KeiryakuJunbi[k] <= 0) {
      F.Meirei[k] = F.ZenMeirei[k];
      return Show(23);
    }
    // A plan in preparation: one turn nearer.
    if (--F.KeiryakuJunbi[k] > 0) return Show(59);
    return CarryOutPlan();
  }
  F.Meirei[F.TekiKun] = i16(KougekiAlgo());
  if (F.Meirei[F.TekiKun] != kOrderRetreat) return Show(22);
  F.SenKekka = u8(Taikyaku(F.TekiKun));
  return Run(200);
}

// A check after damage: a beaten side ends the battle, else the slot goes on at `next`.
bool EndCheckOr(int next) {
  F.SenKekka = u8(ZenmetsuCheck());
  return Run(F.SenKekka != 0 ? 200 : next);
}

// Step 66: the general the desertion plan aims at weighs his discontent.
bool DesertionDraw() {
  const int bu = F.ButaiBu[F.NeraiIchi[F.KoudouKun]][F.AiteKun];
  return Show(bu != 0 && FumanChuusen(bu) ? 68 : 67);
}

// Step 198: the slot is over; the clock moves on and the other side acts next.
bool EndOfSlot() {
  F.YasenPhase = i16(F.YasenPhase + 50);
  F.YasenStep = 0;
  KoushuKoutai();
  // A battle never outlives its days.
  if (F.NokoriNichi <= 0) {
    F.SenKekka = u8(Jikangire());
    return Run(200);
  }
  return false;
}

// The end chains: 200 for an ordinary end, 300 and 400 for a plan's annihilation won by the
// defender and by the attacker. In the 400 chain the code is converted at once, and the
// prisoners' steps see the annihilation's code (the two are exchanged around them).
class EndChain {
 public:
  explicit EndChain(int base) : base_(base) {}

  bool Step(int step) {
    switch (step - base_) {
      case 0: return Start();
      case 1: return Decided();
      case 2: return PlayerCaptures();
      case 3: return ComputerCaptures();
      case 4: return CapturesShown();
      default: return false;
    }
  }

 private:
  bool Attackers() const { return base_ == 400; }
  int WinnersSpeech() const { return base_ == 200 ? 225 : base_ == 300 ? 325 : 450; }

  bool Start() {
    Won_Or_Lost();
    F.SingenJun = 0;
    F.Kahi = 0;
    if (Attackers()) {
      F.SenKekkaKae = F.SenKekka;
      FlgHenkou();
    }
    return Show(base_ + 1);
  }
  bool Decided() {
    if (Attackers()) std::swap(F.SenKekka, F.SenKekkaKae);
    return Run(F.ShouriKun == F.MyKun ? base_ + 2 : base_ + 3);
  }
  bool PlayerCaptures() { return HokakuIkkatsu() ? Show(base_ + 4) : CapturesDone(); }
  bool ComputerCaptures() { return HokakuBara() ? Show(base_ + 3) : CapturesDone(); }
  bool CapturesShown() { return CapturesDone(); }
  bool CapturesDone() {
    if (Attackers()) {
      F.SingenJun = 0;
      std::swap(F.SenKekka, F.SenKekkaKae);
    }
    return Show(WinnersSpeech());
  }

  int base_;
};

// One step of the slot; true when the call goes on with the step it moved to.
bool Step() {
  const int step = F.YasenStep;
  switch (step) {
    case 0: return StartOfSlot();
    // The player's strategist proposes a plan and waits for the answer.
    case 1: return Show(2);
    case 2: return Show(F.KoujouCom == kAnswerPlanAdopted ? 4 : 11);
    case 3: return ComputerPlan();
    case 4: return Show(90);
    // The player's plan in preparation is dropped.
    case 5:
      F.KeiryakuJunbi[F.MyKun] = 0;
      return Show(11);
    case 11: return PlayerCommand();
    case 12: return ComputerCommand();
    // The order is given; then the end check and its follow-up.
    case 22: case 23: return Run(24);
    case 24:
      F.SenKekka = u8(ZenmetsuCheck());
      if (F.SenKekka != 0) return Show(29);
      F.Kahi = 0;
      F.SingenJun = 0;
      return Run(31);
    case 29: return Run(200);
    case 31:
      TsuikaCheck();
      if (F.Kahi != 0) {
        F.Kahi = kFollowUpShown;
        return Show(31);
      }
      F.SingenJun = 0;
      return Run(41);
    case 41:
      F.Kahi = 0;
      DeruCheck();
      return Show(F.Kahi != 0 ? 41 : 90);
    // The plans carried out.
    case 51:
      F.KeiryakuHyouji = 1;
      return Show(52);
    case 52: return Run(60);
    case 53: return Show(54);
    case 54: case 59: return Show(90);
    case 60:
      if (F.KeiryakuZenmetsu) {
        F.SenKekka = u8(ZenmetsuCheck2());  // and the chain it leads to
        return true;
      }
      F.SenKekka = u8(ZenmetsuCheck());
      return F.SenKekka != 0 ? Run(200) : Show(90);
    case 61: case 62: case 63: case 64: return Show(step + 1);
    case 65: return Run(60);
    case 66: return DesertionDraw();
    case 67: return Show(71);
    case 68: return Show(69);
    case 69:
      F.KeiryakuHyouji = 1;
      return Show(72);
    case 71: return Show(90);
    case 72: case 90: return Run(100);
    // Special skills.
    case 100: return TokugiCheck() ? Show(101) : Run(110);
    case 101: case 102: return Show(step + 1);
    case 103: return Run(104);
    case 104: return EndCheckOr(110);
    // Solo attacks.
    case 110: return OmakeKougekiCheck() ? Show(111) : Run(120);
    case 111: return Show(112);
    case 112: return Run(113);
    case 113: return EndCheckOr(120);
    // Relief forces.
    case 120:
      F.EngunKekka = u8(EngunKougekiCheck());
      switch (F.EngunKekka) {
        case 0: return Run(130);
        case 1: return Show(121);
        default: return Show(123);
      }
    case 121: case 122: return Show(step + 1);
    case 123: return Show(126);
    case 126: return Run(127);
    case 127:
      F.SenKekka = u8(ZenmetsuCheck());
      if (F.SenKekka != 0) return Run(200);
      return F.EngunKekka == 3 ? Show(128) : Run(130);
    case 128: return Show(129);
    case 129: return Run(130);
    // Fire.
    case 130: return MorimoeCheck() ? Show(131) : Run(150);
    case 131: return Run(132);
    case 132:
      F.SenKekka = u8(ZenmetsuCheck());
      return F.SenKekka != 0 ? Run(200) : Show(133);
    case 133: return Run(150);
    // Duels.
    case 150: return DuelBegins() ? Show(151) : Run(198);
    case 190: return Run(198);
    case 198: return EndOfSlot();
    default: break;
  }
  if (step >= 151 && step <= 170) return DuelStep(step);
  if (step >= 200 && step <= 204) return EndChain(200).Step(step);
  if (step >= 300 && step <= 304) return EndChain(300).Step(step);
  if (step >= 400 && step <= 404) return EndChain(400).Step(step);
  if (step == 225 || step == 325 || step == 450) return Show(kBattleOver);
  return false;
}

}  // namespace

void NextYS() {
  while (Step()) {
  }
}

}  // namespace velmora
