// What an attack or a volley kills, the fatigue an order costs, and the count of confused and
// over-advanced leading units.
#include "field/combat.h"

#include <algorithm>
#include <initializer_list>

#include "field/army.h"
#include "field/order_codes.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"

namespace velmora {
namespace {

// A factor in tenths read from a short table by a level; a level past the table's end takes its
// last entry (the meters end in "4..6").
int Factor(std::initializer_list<int> tenths, int level) {
  const int last = int(tenths.size()) - 1;
  return tenths.begin()[std::clamp(level, 0, last)];
}

// The encirclement's factor from the troop ratio r = ShutsuHei(A) x 10 \ ShutsuHei(B): twice the
// enemy's number or less gives x1.2, more than four times x3.0.
int EncircleFactor(i32 own, i32 enemy) {
  // An empty enemy army is outnumbered beyond any ratio; the blow is never applied to it anyway.
  if (enemy <= 0) return 30;
  const i32 r = i32(std::int64_t(own) * 10 / enemy);
  if (r <= 20) return 12;
  if (r <= 25) return 15;
  if (r <= 30) return 20;
  if (r <= 40) return 25;
  return 30;
}

bool Defends(int order) { return order == kOrderDefend || order == kOrderDefendCounter; }

}  // namespace

int MoraleFactor(int shikiMeter) { return Factor({10, 12, 15, 19, 20}, shikiMeter); }
int FormationFactor(int jin) { return Factor({20, 15, 12, 11, 10}, jin); }

int YasenAttack() {
  const int a = F.KoudouKun, b = F.AiteKun;
  // The base blow is reckoned in the old whole-number width; the factors in double.
  const i16 p = i16((F.ButaiShogun[a] - F.HirouMeter[a] + 6) * 8);
  const int c = MoraleFactor(F.ShikiMeter[a]);
  const int e = Factor({10, 12, 15, 20}, F.TosshutsuSuu[a]);
  const int g = Factor({10, 9, 6, 3}, F.KonranSuu[a]);
  const int l = Factor({10, 12, 15, 20}, F.KonranSuu[b]);
  const int m = FormationFactor(F.Jin[b]);
  const int order = F.Meirei[a];
  int o = 0;
  if (order == kOrderEncircle)
    o = EncircleFactor(F.ShutsuHei[a], F.ShutsuHei[b]);
  else if (order >= 0 && order <= kOrderPlan)
    o = F.MeireiKougeki[order];
  std::int64_t damage =
      RoundHalfEven(double(p) * c / 10 * e / 10 * g / 10 * l / 10 * m / 10 * o / 10);
  if (F.Meirei[b] == kOrderParry) damage = RoundHalfEven(double(damage) * 2 / 3);
  else if (Defends(F.Meirei[b])) damage = RoundHalfEven(double(damage) / 2);
  return int(damage);
}

int YumiAttack() {
  const int a = F.KoudouKun, b = F.AiteKun;
  // A full volley kills a tenth of the archers' own number, scaled by the lord's training.
  std::int64_t v = RoundHalfEven(double(F.ShutsuHei[a]) / 1000 * 100);
  v = RoundHalfEven(double(v) * F.KunKunren[a] / 100);
  // Blocks without an arrow left do not shoot.
  if (F.HeiTaiSuu[a] > 0 && F.Yumiya[a] < F.HeiTaiSuu[a]) {
    const std::int64_t share = Floor(double(F.Yumiya[a]) / F.HeiTaiSuu[a] * 100);
    v = RoundHalfEven(double(v) * double(share) / 100);
  }
  if (Defends(F.Meirei[b])) v = RoundHalfEven(double(v) / 2);
  return int(v);
}

void MeireiHirouTsuika() {
  const int a = F.KoudouKun;
  const int order = F.Meirei[a];
  if (order == kOrderRest) return;
  const int added = order >= 0 && order <= kOrderTableLast ? F.MeireiHirou[order] : 0;
  F.Hirou[a] = i16(std::min(F.Hirou[a] + added, 100));
  HensuuHosei("hirou");
}

void SJoutaiCheck(int lord) {
  if (lord < 1 || lord > kKunLast) return;
  i16 confused = 0, overAdvanced = 0;
  for (int slot = 1; slot <= 3; ++slot) {
    const int state = UnitState(slot, lord);
    if (state == kUnitConfused) ++confused;
    if (state == kUnitOverAdvanced) ++overAdvanced;
  }
  F.KonranSuu[lord] = confused;
  F.TosshutsuSuu[lord] = overAdvanced;
}

}  // namespace velmora
