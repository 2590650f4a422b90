// A war between two computer lords as the player watches it from the map: the attack, the
// defender's choice and the fighting, the result, the prisoners' fates and a lord's fall, then
// the month goes on. Everything that happens is decided by the war's rules.
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "engine/trace_line.h"
#include "map/main_map.h"
#include "scenes/rival_war_scenes.h"
#include "screens/rival_offer.h"
#include "screens/war_start.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/war_fields.h"
#include "war/rival_battle.h"
#include "war/rival_war.h"

namespace velmora {
namespace {

int ResultScene(int code) {
  switch (code) {
    case 11: case 12: case 16: case 17: return kModeWarLost;
    case 13: case 18: return kModeSiegeLifted;
    case 50: case 51: case 52: return kModeWarWon;
    default: return kModeWarDrawn;  // the time-outs among them
  }
}

void Trace(const RivalWarOutcome& out) {
  TraceLine("war", [&](plat::JsonWriter& w) {
    w.Field("kind", std::string_view("between rivals"))
        .Field("attacker", int(F.KouKun))
        .Field("defender", int(F.ShuKun))
        .Field("city", int(F.SelTo))
        .Field("result", out.code)
        .Field("fallen", out.fallenLord);
  });
}

}  // namespace

void SentouShoriEE() {
  SentouJunbiEE();
  F.GameMode = kModeWarBegins;
  WarBeginsScene();
  Matsu(1000);
  F.GameMode = F.ShutsugekiFlg ? kModeDefenderSallies : kModeDefenderHoldsOut;
  DefenderChoiceScene();
  Matsu(1500);
  F.GameMode = kModeRivalsFighting;
  RivalsFightingScene();
  KoukaOn(26);

  const int code = Kousenchuu();
  // The map as the war left it: a city may have changed hands.
  ResetMap();
  F.GameMode = i16(ResultScene(code));
  RivalWarResultScene(F.GameMode);
  Matsu(1500);

  const RivalWarOutcome out = SengoShoriEE();
  for (const PrisonerFate& p : out.prisoners) {
    if (p.mode < 41 || p.mode > 44) continue;  // only a computer captor's decisions are news
    F.GameMode = i16(p.mode + 13);
    RivalPrisonerScene(p.general, F.GameMode);
    Matsu(1000);
  }
  ResetMap();
  if (out.fallenLord != 0) {
    F.GameMode = kModeLordDestroyed;
    LordDestroyedScene(out.fallenLord);
    Matsu(2000);
  }
  Trace(out);
  ClearWarHensuu();

  RedrawMapForTurn();
  F.GameMode = kModeComputerTurns;
  F.WindowState = kWindowComputerTurns;
  F.SenryakuCount = 0;
  SetInterval(SenryakuTimer, 1);
}

}  // namespace velmora
