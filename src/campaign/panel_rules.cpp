#include "campaign/panel_rules.h"

#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void NextPolicyLevel(int kun, int policy) {
  if (!IsKunshu(kun) || policy < 1 || policy > 4) return;
  i32& level = F.KunNaisei[policy][kun];
  switch (level) {
    case 0: level = 3; break;
    case 3: level = 1; break;
    case 1: level = 0; break;
    default: break;
  }
  CountData(kun);
}

bool MoveTroops(int kun, int button) {
  if (!IsKunshu(kun)) return false;
  i32& attack = F.KunKougekiHei[kun];
  i32& defence = F.KunShubiHei[kun];
  const i32 before = attack;
  switch (button) {
    case 11:
      if (defence > 9999) {
        attack += 10000;
        defence -= 10000;
      } else if (defence >= 1000) {
        // Every whole thousand joins the attack troops; the odd hundreds stay behind. (Worked
        // from the pools themselves, which is what the recounted thousands and remainder say.)
        attack += defence - defence % 1000;
        defence %= 1000;
      }
      break;
    case 12:
      if (defence >= 1000) {
        attack += 1000;
        defence -= 1000;
      }
      break;
    case 13:
      if (attack > 9999) {
        attack -= 10000;
        defence += 10000;
      } else if (attack >= 1000) {
        defence += attack;
        attack = 0;
      }
      break;
    case 14:
      if (attack >= 1000) {
        attack -= 1000;
        defence += 1000;
      }
      break;
    default: break;
  }
  ReHei(kun);
  CountHeiryoku(kun);
  return attack != before;
}

}  // namespace velmora
