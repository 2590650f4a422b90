/*
 * Runs one strategic step of the computer lord NowKun and reports it as a RivalStep.
 * TakokuSenryaku tries, in order, an answer to a call to arms, a capital move, and then a step
 * drawn from his type's table. For the drawn step, phase 0 checks whether it can be taken and
 * otherwise rewrites TakokuKoudou to a fallback; phase 1 runs only while TakokuKoudou still names
 * that step. The phases pass their choices on through SelTo, SelKun and SelBu, and gold leaves
 * KunKane as each step acts.
 */
#include "campaign/rival_strategy.h"

#include "campaign/alliances.h"
#include "campaign/call_to_arms.h"
#include "campaign/capital.h"
#include "campaign/fame.h"
#include "campaign/personnel.h"
#include "campaign/rival_policies.h"
#include "campaign/schemes.h"
#include "campaign/strength.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

enum Koudou { kWar = 1, kAlliance = 2, kSearch = 3, kScheme = 4, kRest = 5 };
using Kind = RivalStep::Kind;

int Type(int kun) {
  const int t = F.KunSeikaku[kun];
  return t >= 1 && t <= 5 ? t : 0;
}

RivalStep Step(Kind kind) {
  RivalStep s;
  s.kind = kind;
  return s;
}

// Phase 0 reports a step it cannot take by rewriting TakokuKoudou; rest is the default.
void Fail(int instead = kRest) { F.TakokuKoudou = i16(instead); }

}  // namespace

RivalStep TakokuSensou(int phase) {
  const int L = F.NowKun;
  if (phase == 0) {
    const int target = F.KunMokuhyou[L];
    const int owner = IsToshi(target) ? F.ToshiKun[target] : 0;
    // War needs a city held by someone else, 1000 spare gold, 1000 field troops, no alliance with
    // its owner and ShogunCheck's assent.
    if (!IsToshi(target) || owner == L || SpareGold(L) < 1000 || F.KunKougekiHei[L] < 1000 ||
        F.Doumei[L][owner] != 0 || !ShogunCheck()) {
      Fail();
      return {};
    }
    if (F.KunMokuhyouKotei[L] == 1) {
      // A target a proposal fixed is attacked as it stands; the war settles it.
      F.KunMokuhyouKotei[L] = 0;
      F.KunMokuhyouKun[L] = 0;
      F.SelTo = u8(target);
      return {};
    }
    const int S = JikokuSenryoku();
    F.SelTo = u8(S > 0 ? SensouAite(S) : 0);
    // Too weak for a war: he works on his target by stealth instead.
    if (F.SelTo == 0) Fail(kScheme);
    return {};
  }
  // When answering a call to arms this runs without phase 0, so SelTo must already name the city;
  // the defender is whoever owns it now.
  RivalStep s = Step(Kind::kWar);
  F.KouKun = u8(L);
  F.ShuKun = F.ToshiKun[F.SelTo];
  s.city = F.SelTo;
  s.partner = F.ShuKun;
  return s;
}

RivalStep TakokuDoumei(int phase) {
  const int L = F.NowKun;
  if (phase == 0) {
    F.SelKun = u8(DoumeiTaishou());
    if (F.SelKun == 0) Fail();
    return {};
  }
  const int P = F.SelKun;
  if (P == F.MyKun) {
    RivalStep s = Step(Kind::kAllianceOfferToPlayer);
    s.mode = kModeRivalEnvoy;
    s.partner = P;
    s.gold = F.Kingaku;
    return s;
  }
  RivalStep s;
  s.partner = P;
  // Only acceptance signs the alliance and moves the gift Kingaku from L to P; a refusal changes
  // nothing.
  if (DoumeiKoushou() != kModeAllianceAccepted) {
    s.kind = Kind::kAllianceRefused;
    return s;
  }
  s.kind = Kind::kAllianceMade;
  s.mode = kModeRivalsAllied;
  s.gold = F.Kingaku;
  Teiketsu(L, P);
  F.KunKane[L] -= F.Kingaku;
  F.KunKane[P] += F.Kingaku;
  return s;
}

RivalStep TakokuTouyou(int phase) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (SearchZNinzu() != -1 || SpareGold(L) < 300) Fail();
    return {};
  }
  RivalStep s = Step(Kind::kSearch);
  // The 300 is spent whether or not anyone is found.
  F.KunKane[L] -= 300;
  s.mode = JinzaiHakkutsu(-1);
  if (s.mode == kModeGeneralFound) {
    const int city = F.SelTo, position = F.SelBu;
    // The recruit is read from the slot before Touyou acts on it.
    const int found = F.Zaiya[position][city];
    // A computer lord always takes the man his search turns up.
    if (Touyou(city, position)) {
      s.city = city;
      s.general = found;
      CountData(L);
      SortBusho(L);
    }
  }
  return s;
}

RivalStep TakokuKousaku(int phase) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (!IsToshi(F.KunMokuhyou[L]) || SpareGold(L) < 100 || KunBushoCount(L) <= 1) Fail();
    return {};
  }
  const int target = F.KunMokuhyou[L];
  RivalStep s = Step(Kind::kScheme);
  s.city = F.SelTo = u8(target);
  s.partner = F.SelKun = F.ToshiKun[target];
  // Position 1 is never sent: with four generals, a roll of 1..3 plus one gives positions 2..4.
  s.general = F.KunBusho[Rng().Between1And(KunBushoCount(L) - 1) + 1][L];
  // This 100 is spent even on failure; a scheme that takes effect costs a second 100, 200 in all.
  F.KunKane[L] -= 100;
  // His agent succeeds as the player's does: by his skill against a die of ten.
  const bool success = F.BuKousaku[s.general] >= Rng().Between1And(10);
  const int effect = success ? KousakuShori() : 0;
  if (effect == 0) {
    s.mode = kModeSchemeFailed;
    return s;
  }
  F.KunKane[L] -= 100;
  s.mode = effect;
  if (s.partner == F.MyKun) s.kind = Kind::kSchemeOnPlayer;
  return s;
}

RivalStep TakokuSenryaku() {
  const int L = F.NowKun;
  if (!IsKunshu(L)) return {};

  if (F.KunGekibun[L] == 1) {
    const CallToArmsAnswer answer = GekiSemeCheck();
    if (answer == CallToArmsAnswer::kRefuses) {
      GekibunMushi(L);  // 20 fame lost, and the summons lapses
      return Step(Kind::kRefusedCallToArms);
    }
    // Any answer but a refusal clears the summons; one that does not march lets the turn go on as
    // usual.
    F.KunGekibun[L] = 0;
    if (answer == CallToArmsAnswer::kMarches) {
      F.TakokuKoudou = kWar;
      RivalStep s = TakokuSensou(1);
      s.answeringCallToArms = true;
      return s;
    }
  }

  // When SentoShori(0) leaves a city in SelTo, moving the capital there is the whole step.
  SentoShori(0);
  if (F.SelTo != 0) {
    RivalStep s = Step(Kind::kCapitalMove);
    s.city = F.SelTo;
    SentoShori(1);
    return s;
  }

  // A roll of 1..15 picks from his type's column; a target fixed by a proposal forces war.
  F.TakokuKoudou = F.SeikakuSenryaku[Rng().Between1And(15)][Type(L)];
  if (F.KunMokuhyouKotei[L] == 1) F.TakokuKoudou = kWar;
  // The order is fixed, so a fallback is reached only if it comes later: war may fall to scheme,
  // every other failure to rest.
  if (F.TakokuKoudou == kWar) {
    TakokuSensou(0);
    if (F.TakokuKoudou == kWar) return TakokuSensou(1);
  }
  if (F.TakokuKoudou == kAlliance) {
    TakokuDoumei(0);
    if (F.TakokuKoudou == kAlliance) return TakokuDoumei(1);
  }
  if (F.TakokuKoudou == kSearch) {
    TakokuTouyou(0);
    if (F.TakokuKoudou == kSearch) return TakokuTouyou(1);
  }
  if (F.TakokuKoudou == kScheme) {
    TakokuKousaku(0);
    if (F.TakokuKoudou == kScheme) return TakokuKousaku(1);
  }
  F.TakokuKoudou = kRest;
  Kyukei(L);
  return Step(Kind::kRest);
}

}  // namespace velmora
