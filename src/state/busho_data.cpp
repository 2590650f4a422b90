#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/whole_file.h"
#include "state/launch.h"
#include "state/number_file.h"
#include "state/scenario_load.h"
#include "state/table_reader.h"

namespace velmora {
namespace {

constexpr std::size_t kFieldsPerGeneral = 18;

// One value of a general's record: its name, the values the game's rules can take from it (an
// index stays inside the table it indexes), and where it goes.
struct BushoField {
  const char* name;
  ValueRange range;
  void (*store)(BushoData& d, int g, std::int64_t v);
};

#define FIELD(NAME, LO, HI, TYPE) \
  {#NAME, {LO, HI}, [](BushoData& d, int g, std::int64_t v) { d.NAME[g] = TYPE(v); }}

constexpr ValueRange kI16 = WidthOf<i16>();
constexpr ValueRange kU8 = WidthOf<u8>();

// In the order of the file. Ratings are grades 0..6 (－, E..S); a home city indexes the cities;
// a father is a general; speech styles run to 10; tactic types index the columns 1..6 of the
// battle tables; a favourite terrain indexes the terrain pool 0..5; skills are 0..6.
const BushoField kFields[kFieldsPerGeneral] = {
    FIELD(BuMibun, 1, 6, i32),
    FIELD(BuGunshi, 0, 6, i16),
    FIELD(BuShogun, 0, 6, i16),
    FIELD(BuSeisai, 0, 6, i16),
    FIELD(BuBuyuu, 0, 6, i16),
    FIELD(BuJintoku, 0, 6, i16),
    FIELD(BuShusshin, 1, kToshiLast, u8),
    FIELD(BuChichi, 0, kBushoLast, u8),
    FIELD(BuFumanGen, kI16.lo, kI16.hi, i16),
    FIELD(BuKuchou, 0, 10, u8),
    FIELD(BuSekkyoku, kU8.lo, kU8.hi, u8),
    FIELD(BuYobi, kU8.lo, kU8.hi, u8),
    FIELD(BuSenpou, 1, 6, u8),
    FIELD(BuHeishu, 0, 5, u8),
    FIELD(BuTokugi, 0, 6, u8),
    FIELD(BuToujou, kI16.lo, kI16.hi, i16),
    FIELD(BuTousou, kU8.lo, kU8.hi, u8),
    FIELD(BuKousaku, kU8.lo, kU8.hi, u8),
};

#undef FIELD

}  // namespace

std::string BushoDataFile(i32 shinarioNo) {
  if (shinarioNo > 10) return "dat2\\BS" + std::to_string(shinarioNo / 10) + ".dat";
  return "dat2\\BS1.dat";
}

bool BushoDataYomikomi(const std::string& relative, BushoData& data, std::string& error) {
  const std::string path = GamePath(relative);
  std::string text, why;
  if (!plat::ReadRegularFile(path, kNumberFileLimit, text, why) ||
      !ParseBushoData(text, data, why)) {
    error = path + ": " + why;
    return false;
  }
  return true;
}

bool ParseBushoData(std::string_view text, BushoData& data, std::string& error) {
  std::vector<std::int64_t> values;
  if (!ParseNumbers(text, kBushoLast * kFieldsPerGeneral, values, error)) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int g = int(i / kFieldsPerGeneral) + 1;
    const BushoField& field = kFields[i % kFieldsPerGeneral];
    if (values[i] < field.range.lo || values[i] > field.range.hi) {
      error = OutsideRange(i + 1, values[i], field.range) + " (general " + std::to_string(g) +
              ", " + field.name + ")";
      return false;
    }
    field.store(data, g, values[i]);
  }
  return true;
}

void SetBushoData(const BushoData& d, Form1& form) {
  form.BuMibun = d.BuMibun;
  form.BuGunshi = d.BuGunshi;
  form.BuShogun = d.BuShogun;
  form.BuSeisai = d.BuSeisai;
  form.BuBuyuu = d.BuBuyuu;
  form.BuJintoku = d.BuJintoku;
  form.BuShusshin = d.BuShusshin;
  form.BuChichi = d.BuChichi;
  form.BuFumanGen = d.BuFumanGen;
  form.BuKuchou = d.BuKuchou;
  form.BuSekkyoku = d.BuSekkyoku;
  form.BuYobi = d.BuYobi;
  form.BuSenpou = d.BuSenpou;
  form.BuHeishu = d.BuHeishu;
  form.BuTokugi = d.BuTokugi;
  form.BuToujou = d.BuToujou;
  form.BuTousou = d.BuTousou;
  form.BuKousaku = d.BuKousaku;
}

}  // namespace velmora
