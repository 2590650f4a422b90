// The computer commander's answer to his strategist, and the enemy strategist who may see a plan
// through when it is about to be carried out.
#include "field/order_codes.h"
#include "field/plans.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {

namespace {

constexpr int kCommanderSlot = 1, kStrategistSlot = 4;

// An empty strategist's slot counts as a strategist rated 0.
int Gunshi(int side) { return F.BuGunshi[F.ButaiBu[kStrategistSlot][side]]; }

}  // namespace

bool SaiyouAlgo() {
  const int x = F.TekiKun, p = F.MyKun, a = F.KoudouKun;
  // An army on fire, an army in disorder and an army encircling the enemy have no time for
  // ruses.
  bool adopted = false;
  const bool busy = F.Chikei[x] == kTerrainBurning ||
                    (F.KonranSuu[x] > 0 && F.ButaiSuu[x] - F.KonranSuu[x] <= 1) ||
                    F.ZenMeirei[x] == kOrderEncircle;
  if (!busy) {
    // A commander sure of his own leading, or wary of the enemy's strategist, goes his own way;
    // a sharp strategist of his own talks him round. A small army is not worth the ruse.
    const int score = Gunshi(p) + F.BuShogun[F.ButaiBu[kCommanderSlot][x]] - Gunshi(x) + 6;
    const int r = Rng().Between1And(20);
    adopted = score < r && F.ShutsuHei[p] >= 3000;
  }
  if (adopted) {
    F.NeraiIchi[a] = u8(F.SaiyouNerai);
    return true;
  }
  F.Keiryaku[a] = 0;
  F.KeiryakuJunbi[a] = 0;
  F.SaiyouNerai = 0;
  return false;
}

bool BougyoSeihi() {
  const int a = F.KoudouKun, b = F.AiteKun;
  // A general's own discontent is no ruse to be seen through: 離反 only fails by his choice.
  int x = 0;
  if (F.ButaiBu[kStrategistSlot][b] != 0 && F.Keiryaku[a] != kPlanDesertion)
    x = Gunshi(b) - Gunshi(a) + 5;
  const int r = Rng().Between1And(10);
  return x >= r;
}

}  // namespace velmora
