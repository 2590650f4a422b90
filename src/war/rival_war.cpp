/*
 * Runs a war between two computer lords in a fixed order: SentouJunbiEE raises both sides,
 * Kousenchuu fights from day 1, and SengoShoriEE reads the outcome while the war's fields still
 * hold it. Only after that does ClearWarHensuu wipe those fields.
 */
#include "war/rival_war.h"

#include "state/derived.h"
#include "state/war_fields.h"
#include "war/aftermath.h"
#include "war/raise_army.h"
#include "war/rival_battle.h"
#include "war/war_results.h"

namespace velmora {

void SentouJunbiEE() {
  // The attacker first: the defender weighs the army coming at him before he sorties.
  for (int side : {int(F.KouKun), int(F.ShuKun)}) {
    // Every raising routine works on JunbiKun, so the side must be set before it is raised.
    F.JunbiKun = i16(side);
    KetteiSButai();
    ReadySensou();
  }
  KetteiSenjou();
  CountShiki(F.ShuKun, IsFieldBattle() ? 1 : 9);
}

RivalWarOutcome SengoShoriEE() {
  RivalWarOutcome out;
  out.code = F.SenKekka;
  out.city = F.SelTo;
  out.cityTaken = CityTaken(F.SenKekka);
  out.newCapital = F.SenKekka == 51 ? F.SinHonkyo : 0;
  out.prisoners = HoryoShoriChuuEE();
  out.fallenLord = NokorinoSengoshoriEE();
  return out;
}

RivalWarOutcome RivalWar() {
  SentouJunbiEE();
  Kousenchuu();
  RivalWarOutcome out = SengoShoriEE();
  ClearWarHensuu();
  return out;
}

}  // namespace velmora
