/*
 * Holds the fixed opening of the fifteen lords and copies it into F: each lord's general, home
 * city, counts of cities and generals, gold, three troop pools, rule and personality.
 * SetKunSeikaku reads the personality column of the same table alone.
 */
#include "state/derived.h"
#include "state/form1.h"
#include "state/new_game.h"
#include "state/save_file.h"

namespace velmora {
namespace {

// One row of kLords, in the order the initialiser lists its values; bu becomes the lord's general
// in F.KunBu.
struct Opening {
  u8 bu, honkyo;
  i32 toshiSuu;
  u8 bushoSuu;
  i32 kane, kougekiHei, shubiHei, kunrenHei;
  i16 sihai, seikaku;
};

// Lords 1..15 as the campaign opens.
constexpr Opening kLords[kKunLast + 1] = {
    {},
    {1, 1, 1, 2, 2800, 2000, 2000, 2800, 60, 3},
    {3, 2, 1, 11, 3500, 3000, 2000, 3500, 65, 2},
    {14, 3, 1, 2, 3000, 2000, 2000, 2600, 60, 4},
    {16, 4, 1, 4, 2800, 2000, 1000, 2100, 75, 1},
    {20, 5, 1, 4, 3500, 2000, 2000, 2400, 65, 5},
    {24, 6, 1, 7, 3000, 2000, 2000, 2600, 65, 4},
    {31, 11, 2, 8, 3500, 2000, 2000, 3000, 70, 1},
    {39, 8, 2, 12, 5000, 4000, 3000, 4550, 50, 2},
    {51, 10, 1, 5, 2800, 2000, 1000, 2250, 65, 3},
    {56, 12, 2, 3, 3500, 2000, 2000, 2400, 55, 5},
    {59, 13, 1, 4, 3200, 2000, 2000, 2400, 55, 5},
    {63, 15, 1, 2, 3000, 2000, 2000, 2600, 60, 4},
    {65, 17, 2, 7, 3200, 3000, 2000, 3750, 65, 1},
    {72, 18, 2, 9, 4000, 2000, 3000, 3250, 60, 4},
    {81, 21, 2, 9, 3800, 2000, 3000, 3250, 70, 4},
};

}  // namespace

void ShokiKunshu() {
  for (int k = 1; k <= kKunLast; ++k) {
    // Every field the table does not name starts from nothing, whatever a previous game left.
    ClearKunshuData(k);
    const Opening& o = kLords[k];
    F.KunBu[k] = o.bu;
    F.KunHonkyo[k] = o.honkyo;
    F.KunToshiSuu[k] = o.toshiSuu;
    // ShokiBusho numbers the serving generals in blocks of these counts, so each lord's bu must be
    // the first number of his block. Lord 1 has 2 (generals 1, 2), so lord 2 starts at 3, and lord
    // 3 at 3 + 11 = 14. The column sums to 89, which is why ShokiBusho places the rest from
    // general 90.
    F.KunBushoSuu[k] = o.bushoSuu;
    F.KunKane[k] = o.kane;
    F.KunKougekiHei[k] = o.kougekiHei;
    F.KunShubiHei[k] = o.shubiHei;
    F.KunKunrenHei[k] = o.kunrenHei;
    F.KunSihai[k] = o.sihai;
    F.KunSeikaku[k] = o.seikaku;
    F.KunSeizon[k] = 1;
  }
}

// Only the personality column is written; every other field of form keeps what it holds.
void SetKunSeikaku(Form1& form) {
  for (int k = 1; k <= kKunLast; ++k) form.KunSeikaku[k] = kLords[k].seikaku;
}

}  // namespace velmora
