// The formation chart's caption: a word or two for what the event did, written in the half of the
// chart of the army it concerns (the victim's, or the army that acted).
#include <string>

#include "battle/formation_chart.h"
#include "field/order_codes.h"
#include "field/skills.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kLeft = 0, kRight = 160;

// The caption and the half it stands in; an empty caption shows nothing.
struct Caption {
  const char* text = nullptr;
  int x0 = kLeft;
};

int HalfOf(int lord) { return lord == F.ShuKun ? kRight : kLeft; }
int VictimsHalf() { return HalfOf(F.AiteKun); }
int ActorsHalf() { return HalfOf(F.KoudouKun); }

// A strategist's plan that has just worked.
Caption PlanCaption(int plan) {
  switch (plan) {
    case 1: case 4: return {"混乱", VictimsHalf()};
    case 2: case 6: return {"士気低下", VictimsHalf()};
    case 5: return {"陣崩壊", VictimsHalf()};
    case 8: return {"全混乱", VictimsHalf()};
    case 9: return {"てんやわんや", VictimsHalf()};
    case 11: return {"矢", ActorsHalf()};
    case 15: return {"焼死", VictimsHalf()};
    case 16: return {"溺死", VictimsHalf()};
    case 19: return {"潰走", VictimsHalf()};
    default: return {};
  }
}

// A special skill just used.
Caption SkillCaption(int skill) {
  switch (skill) {
    case 1: return {"てんやわんや", VictimsHalf()};
    case 2: return {"全混乱", VictimsHalf()};
    case 3: return {"陣崩壊", VictimsHalf()};
    case 4: case 6: return {"混乱＋陣減少", VictimsHalf()};
    case 5: return {"突出＋陣減少", VictimsHalf()};
    default: return {};
  }
}

// The acting army's own order, or what its order did to the enemy when the follow-up struck.
Caption OrderCaption() {
  const int order = F.Meirei[F.KoudouKun];
  switch (order) {
    case kOrderRally: return {"士気上昇", ActorsHalf()};
    case kOrderReform: return {"陣形回復", ActorsHalf()};
    case kOrderRest: return {"疲労回復", ActorsHalf()};
    case kOrderPanic: return {"焼死", ActorsHalf()};
    default: break;
  }
  if (order == kOrderPlan) {
    if (F.KeiryakuJunbi[F.KoudouKun] > 0) return {"計略準備", ActorsHalf()};
    return {};
  }
  if (F.KoukaHyouji != 1) return {};
  switch (order) {
    case kOrderCharge: case kOrderStrikeLeaderless: case kOrderStrikeConfused:
      return {F.Jin[F.AiteKun] > 0 ? "陣減少" : "陣崩壊", VictimsHalf()};
    case kOrderStrikeWeakest: return {"混乱", VictimsHalf()};
    case kOrderBreakThrough: return {"陣崩壊", VictimsHalf()};
    default: return {};
  }
}

Caption ChooseCaption() {
  constexpr int kReliefStep = 126, kSkillStep = 103, kSoloStep = 112, kFireStep = 133,
                kDuelStep = 190, kNightEndStep = 30;
  const int step = F.YasenStep;
  if (step == kReliefStep) return {};
  if (F.KeiryakuHyouji == 1) {
    const Caption c = PlanCaption(F.Keiryaku[F.KoudouKun]);
    if (c.text) return c;
  }
  if (step == kSkillStep) {
    const Caption c = SkillCaption(SkillJustUsed());
    if (c.text) return c;
  }
  if (step == kSoloStep) return {"単独攻撃", ActorsHalf()};
  if (step == kFireStep) return {"焼死", ActorsHalf()};
  if (step == kDuelStep) {
    // 1 and 11 the defender lost heart in the duel, 2 and 12 the attacker.
    if (F.KoukaHyouji == 1 || F.KoukaHyouji == 11) return {"士気減少", kRight};
    if (F.KoukaHyouji == 2 || F.KoukaHyouji == 12) return {"士気減少", kLeft};
    return {};
  }
  if (step == kNightEndStep) {
    const int shu = F.ShuKun;
    if (F.ShutsuHei[shu] > 0 && F.KeiryakuJunbi[shu] > 0) return {"計略準備", kRight};
    return {};
  }
  return OrderCaption();
}

}  // namespace

std::string JinkeiStr(int* x0) {
  const Caption c = ChooseCaption();
  if (x0) *x0 = c.x0;
  return c.text ? c.text : "";
}

}  // namespace velmora
