#include "screens/battle_stand_in.h"

#include "engine/machine.h"
#include "engine/sound.h"
#include "engine/trace_line.h"
#include "scenes/rival_war_scenes.h"
#include "screens/war_aftermath.h"
#include "screens/war_script.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"
#include "war/aftermath.h"
#include "war/prisoners.h"
#include "war/rival_battle.h"
#include "war/war_results.h"

namespace velmora {
namespace {

// A day's code as the player's war means it: the day loop speaks of a computer attacker.
int PlayersCode(int code) {
  if (F.KouKun == F.MyKun) {
    switch (code) {
      case 1: return 31;
      case 2: return 32;
      case 3: return 33;
      case 11: return 21;
      case 12: return 22;
      case 13: case 16: case 18: return 23;
      case 17: return 27;
      case 61: return 71;
      case 62: return 72;
      default: return code;
    }
  }
  return code == 16 || code == 18 ? 13 : code;
}

// A beaten field army only withdraws into the city: the war goes on as a siege.
bool SiegeFollows(int code) { return code == 2 || code == 7 || code == 32 || code == 37; }

void Trace(int code, bool scripted) {
  TraceLine("war", [&](plat::JsonWriter& w) {
    w.Field("kind", std::string_view(F.KouKun == F.MyKun ? "the player attacks"
                                                         : "against the player"))
        .Field("attacker", int(F.KouKun))
        .Field("defender", int(F.ShuKun))
        .Field("city", int(F.SelTo))
        .Field("day", int(F.SenNichi))
        .Field("result", code)
        .Field("scripted", scripted);
  });
}

}  // namespace

void StartBattleStandIn() {
  F.GameMode = kModeRivalsFighting;
  RivalsFightingScene();
  KoukaOn(26);
  F.WindowState = kWindowSiegeStart;
  SetInterval(KoujouTimer, 1);
}

void BattleStandInTick() {
  SetInterval(KoujouTimer, 0);
  // The defender's morale from the city lord on the walls.
  CountShiki(F.ShuKun, 9);
  int day = F.SenNichi;
  for (;;) {
    int code = TakeScriptedWarResult();
    const bool scripted = code != 0;
    if (!scripted) {
      code = KousenDays(day);
      // Day 30 passed with nothing decided: both armies go home as at a time-out.
      if (code == 0) code = F.SenKeitai == 2 && F.GoryuuFlg ? 62 : 61;
      code = PlayersCode(code);
    }
    F.SenKekka = u8(code);
    Trace(code, scripted);
    Won_Or_Lost();
    HokakuEE();
    if (!SiegeFollows(code)) break;
    SHeiYukue();
    FlgHenkou();
    day = F.SenNichi + 1;
  }
  SengoShori();
}

}  // namespace velmora
