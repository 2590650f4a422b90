#include "screens/computer_turn.h"

#include <string_view>

#include "campaign/proposals.h"
#include "campaign/rival_policies.h"
#include "campaign/rival_strategy.h"
#include "engine/machine.h"
#include "engine/trace_line.h"
#include "screens/proposal_outcomes.h"
#include "screens/rival_offer.h"
#include "state/form1.h"

namespace velmora {
namespace {

const char* KindName(RivalStep::Kind kind) {
  using Kind = RivalStep::Kind;
  switch (kind) {
    case Kind::kNone: return "none";
    case Kind::kRefusedCallToArms: return "refused call to arms";
    case Kind::kWar: return "war";
    case Kind::kCapitalMove: return "capital move";
    case Kind::kAllianceOfferToPlayer: return "alliance offer to the player";
    case Kind::kAllianceMade: return "alliance made";
    case Kind::kAllianceRefused: return "alliance refused";
    case Kind::kSearch: return "search";
    case Kind::kScheme: return "scheme";
    case Kind::kSchemeOnPlayer: return "scheme on the player";
    case Kind::kRest: return "rest";
  }
  return "?";
}

// What the lord decided this turn, for a run's trace: his policies, his troop split, his step and
// its subjects, and his gold to spare before and after the step.
void TraceTurn(const RivalStep& step, long long spareBefore) {
  const int L = F.NowKun;
  TraceLine("turn", [&](plat::JsonWriter& w) {
    w.Field("lord", L);
    w.Key("policies").BeginArray();
    for (int n = 1; n <= 4; ++n) w.Int(F.KunNaisei[n][L]);
    w.EndArray();
    w.Field("attack", F.KunKougekiHei[L]).Field("defence", F.KunShubiHei[L]);
    w.Field("step", int(F.TakokuKoudou)).Field("kind", std::string_view(KindName(step.kind)));
    w.Field("city", step.city).Field("partner", step.partner).Field("general", step.general);
    w.Field("gold", F.KunKane[L]).Field("spareBefore", spareBefore).Field("spare", SpareGold(L));
  });
}

}  // namespace

void Senryakuchuu() {
  for (F.SingenJun = 1; F.SingenJun <= 5; ++F.SingenJun) {
    ++F.SingenNo;
    if (F.SingenNo > F.SingenSuu) {
      SetInterval(SenryakuTimer, 1);
      break;
    }
    const int p = SingenCheck();
    if (p == 0) continue;
    // A proposal the player must read leaves the turn here; his click comes back in.
    if (!HearRivalProposal(p)) return;
  }
  TakokuNaisei();
  TakokuHei();
  const long long spareBefore = SpareGold(F.NowKun);
  const RivalStep step = TakokuSenryaku();
  TraceTurn(step, spareBefore);
  ShowRivalStep(step);
  F.KunKane[F.NowKun] -= F.KunNaiseiHi[F.NowKun];
}

}  // namespace velmora
