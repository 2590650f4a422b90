#include "field/field_setup.h"

#include <algorithm>

#include "field/combat.h"
#include "field/events.h"
#include "field/order_codes.h"
#include "field/order_table.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "war/player_army.h"

namespace velmora {

namespace {


// The army slots of a side: 1 大将, 2 and 3 the wings, 4 軍師, 5..8 the officers.
constexpr int kFirstOfficer = 5, kLastOfficer = 8;

bool CityOk(int to) { return to >= 1 && to <= kToshiLast; }

// A side's tile goes back into the city's pool.
void GiveBackTerrain(int side) {
  const int t = F.Chikei[side];
  if (t >= 1 && t <= 5 && CityOk(F.SelTo)) ++F.ChikeiSuu[t][F.SelTo];
}

// The troops the two sides' figures are laid out for. In a field battle the attacker's stay
// laid out for the army he brought once he has lost soldiers in this war (a relief army that
// turns his siege into a battle), so his losses still show against it.
void LayOutFigures(bool keepAttackerAfterLosses) {
  GamenHeiSettei(F.ShuKun);
  if (!keepAttackerAfterLosses || F.HigaiKei[F.KouKun] == 0) F.HyoujiHei[1] = F.ShutsuHei[F.KouKun];
  F.HyoujiHei[2] = F.ShutsuHei[F.ShuKun];
}

// The siege's sides: the attacker before the walls on plain ground, the defender inside them,
// his morale from the city lord (army slot 9).
void SiegeSides() {
  F.Chikei[F.KouKun] = kTerrainPlain;
  F.Chikei[F.ShuKun] = 0;
  CountShiki(F.ShuKun, 9);
}

void FieldBattle() {
  F.SishaSuu[0] = F.SishaSuu[1] = 0;
  F.Chikei[F.KouKun] = F.Chikei[F.ShuKun] = 0;
  ChikeiKettei(F.KouKun);
  ChikeiKettei(F.ShuKun);
  F.SenTurn = 1;
  F.Jikoku = 6;
  F.YasenPhase = 1;
  F.Hanare = 10;
  CountShiki(F.ShuKun, 1);
  HensuuHosei("shiki");
  HensuuHosei("kunren");
  HensuuHosei("hirou");
  SearchYowa();
  // The formation starts whole, at the level of the army's training.
  CountJinMeter();
  F.Jin[F.KouKun] = F.JinMax[F.KouKun];
  F.Jin[F.ShuKun] = F.JinMax[F.ShuKun];
  LayOutFigures(true);
  for (int side : {int(F.KouKun), int(F.ShuKun)}) {
    for (int s = 1; s <= 9; ++s)
      if (const int bu = F.ButaiBu[s][side]; bu != 0) F.ButaiJoutai[bu] = kUnitNormal;
    SJoutaiCheck(side);
  }
  for (int side : {int(F.KouKun), int(F.ShuKun)})
    for (int s = kFirstOfficer; s <= kLastOfficer; ++s)
      if (const int bu = F.ButaiBu[s][side]; bu != 0) F.IkkiTairyoku[bu] = i16(F.BuBuyuu[bu] + 4);
}

void SiegeWhileTheArmyMarches() {
  SiegeSides();
  HensuuHosei("shiki");
  HensuuHosei("kunren");
  HensuuHosei("hirou");
  LayOutFigures(false);
  F.SenTurn = 1;
  F.KoujouSaiKettei = 1;
}

void SiegeOnly() {
  GiveBackTerrain(F.KouKun);
  GiveBackTerrain(F.ShuKun);
  SiegeSides();
  // A garrison that has seen its field army beaten (or any blood shed in this war) holds the
  // walls with less heart.
  if (F.HigaiKei[F.KouKun] != 0 || F.HigaiKei[F.ShuKun] != 0)
    F.Shiki[F.ShuKun] = i16(std::max(F.Shiki[F.ShuKun] - 40, 0));
  HensuuHosei("shiki");
  LayOutFigures(false);
  F.Meirei[F.KouKun] = F.Meirei[F.ShuKun] = 0;
  F.HigaiNichi[F.KouKun] = F.HigaiNichi[F.ShuKun] = 0;
  F.KoujouCom = 0;
  F.SenTurn = 1;
  F.KoujouSaiKettei = 1;
  F.YasenPhase = 1;
}

}  // namespace

void WarHensuu() {
  FillOrderTable();
  for (int i = 1; i <= 3; ++i) F.YComFlg[i][1] = F.YComFlg[i][2] = i16(i);
  // A siege's speech line holds its clock for 13 ticks at the fastest message speed, 40 at the
  // slowest.
  for (int s = 0; s <= 9; ++s) F.KoujouWaitTbl[s] = i16(-13 - 3 * s);
  SetKeiryakuTables();
}

void ReWarHensuu() {
  switch (F.SenKeitai) {
    case 1: SiegeWhileTheArmyMarches(); break;
    case 2: FieldBattle(); break;
    case 3: SiegeOnly(); break;
    default: break;
  }
}

void ChikeiKettei(int side) {
  if (!CityOk(F.SelTo)) return;
  // Every city's field holds ten tiles and at most the two armies stand on it, so a tile is
  // always left; a pool somehow emptied must not hang the battle's start.
  int left = 0;
  for (int t = 1; t <= 4; ++t) left += std::max(F.ChikeiSuu[t][F.SelTo], 0);
  if (left == 0) return;
  F.Chikei[side] = 0;
  while (F.Chikei[side] == 0) {
    const int t = Rng().Between1And(4);
    if (F.ChikeiSuu[t][F.SelTo] > 0) {
      F.Chikei[side] = i16(t);
      --F.ChikeiSuu[t][F.SelTo];
    }
  }
}

void CountJinMeter() {
  F.JinMax[F.KouKun] = F.KunrenMeter[F.KouKun];
  F.JinMax[F.ShuKun] = F.KunrenMeter[F.ShuKun];
}

}  // namespace velmora
