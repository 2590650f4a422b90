// The plans' names and the terrain plans each general knows, set when a war begins.
#include "field/plans.h"

#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void SetKeiryakuTables() {
  // Code 7 has no name: it is a plan that does nothing, and its caption stays bare.
  static constexpr const char* kNames[] = {
      "",         "突出叩き", "士気減小", "伏兵",     "部隊混乱", "陣壊",     "士気減大",
      "",         "全軍混乱", "十面埋伏", "城奪取",   "矢奪取",   "パルテノン×", "将軍捕獲",
      "武将捕獲", "火計",     "水計",     "山計",     "落石",     "離反"};
  for (int k = 0; k <= 19; ++k) F.KeiryakuName[k] = kNames[k];

  for (int bu = 1; bu <= kBushoLast; ++bu) {
    F.BuKakei[bu] = F.BuMizuKei[bu] = F.BuSankei[bu] = F.BuRakuseki[bu] = 0;
    for (int s = 1; s <= 20; ++s) {
      switch (F.BuKeiryaku[s][bu]) {
        case 15: F.BuKakei[bu] = 1; break;
        case 16: F.BuMizuKei[bu] = 1; break;
        case 17: F.BuSankei[bu] = 1; break;
        case 18: F.BuRakuseki[bu] = 1; break;
        default: break;
      }
    }
  }
}

}  // namespace velmora
