// The battle's screen, built in the work buffer before the reveal shows it: the field battle's
// panels and armies, or the siege's walls.
#include "battle/battle_screen.h"
#include "battle/siege_scenes.h"
#include "draw/drawing.h"
#include "state/form1.h"
#include "state/war_fields.h"

namespace velmora {

void BattleScreenScene() {
  if (F.SenKeitai == kFieldBattle) {
    YasenBase();
    MasuTensou(2, 1, 0, 0, 48, 36);
    YasenDisplay();
    return;
  }
  SiegeBuiltScene();
}

}  // namespace velmora
