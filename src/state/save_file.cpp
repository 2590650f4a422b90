#include "state/save_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/whole_file.h"
#include "state/number_file.h"
#include "state/save_folder.h"
#include "state/scenario_load.h"
#include "state/table_reader.h"

namespace velmora {
namespace {

// Check totals 1..40: 1..21 a city's, 22..36 a lord's, 37 the campaign's, 38 the free generals,
// 39 the children and the waiting generals, 40 the generals' lines. 0 is a value no total covers.
constexpr int kTotals = 40;
int CityTotal(int t) { return t; }
int LordTotal(int k) { return 21 + k; }
constexpr int kCampaignTotal = 37, kZaiyaTotal = 38, kListsTotal = 39, kGeneralsTotal = 40;
constexpr int kNoTotal = 0;

// The save's values in the order of the file. The file's order is its own (city by city, then
// lord records, lists after the counts they depend on), not the order of the state's field list,
// so it is written out here; the test of the field list holds the two to the same fields.
//
// `io` is a writer, a reader or a summer: Value(field, total) takes one value of a field,
// Date(field, factor, offset, total) one of the two disguised date values, Totals(first, last)
// the stored totals, List(count, bound, body) a list of `count` entries, `bound` at most, and
// LordRecordsDone() marks the end of what a slot summary needs.
template <typename Form, typename Io>
void WalkSave(Form& f, Io& io) {
  io.Scenario(f.ShinarioNo);
  for (int t = 1; t <= kToshiLast; ++t) io.Value(f.ToshiJouhouFlg[t], CityTotal(t));
  io.StoredTotals(1, 21);
  io.Value(f.NaiseiMsgSpeed, kCampaignTotal);
  io.Value(f.SentouMsgSpeed, kCampaignTotal);
  io.Value(f.Gyakuzoku, kCampaignTotal);
  io.Value(f.GekibunNen, kCampaignTotal);
  io.StoredTotals(22, 36);
  io.Value(f.TurnSuu, kCampaignTotal);
  io.Date(f.Tsuki, 1, kMonthOffset, kCampaignTotal);
  io.Value(f.TurnNo, kCampaignTotal);
  io.Value(f.MyKun, kCampaignTotal);
  io.Date(f.Nen, kYearFactor, 0, kCampaignTotal);
  io.Value(f.NowKun, kCampaignTotal);
  io.StoredTotals(37, 40);
  for (int k = 1; k <= kKunLast; ++k) io.Value(f.TurnJun[k], LordTotal(k));
  for (int k = 1; k <= kKunLast; ++k)
    for (int p = 1; p <= 4; ++p) io.Value(f.KunNaisei[p][k], LordTotal(k));
  for (int t = 1; t <= kToshiLast; ++t) {
    io.Value(f.ToshiKun[t], CityTotal(t));
    io.Value(f.ToshiJouheki[t], CityTotal(t));
    io.Value(f.ToshiJouhekiMax[t], CityTotal(t));
    io.Value(f.ToshiKibo[t], CityTotal(t));
  }
  for (int k = 1; k <= kKunLast; ++k) {
    const int total = LordTotal(k);
    io.Value(f.KunBu[k], total);
    io.Value(f.KunHonkyo[k], total);
    io.Value(f.KunMeisei[k], total);
    io.Value(f.KunKane[k], total);
    io.Value(f.KunNaiseiHi[k], total);
    io.Value(f.KunKibo[k], total);
    io.Value(f.KunKaihatsu[k], total);
    io.Value(f.KunToshiSuu[k], total);
    io.Value(f.KunSeizon[k], total);
    io.Value(f.KunMokuhyou[k], total);
    io.Value(f.KunGekibun[k], total);
    io.Value(f.KunMokuhyouKotei[k], total);
    io.Value(f.KunMokuhyouKun[k], total);
    io.Value(f.KunSaijaku[k], total);
    io.Value(f.KunBushoSuu[k], total);
    io.Value(f.KunSihai[k], total);
  }
  io.LordRecordsDone();
  for (int k = 1; k <= kKunLast; ++k)
    io.List(f.KunBushoSuu[k], kKunBushoBound,
            [&](int i) { io.Value(f.KunBusho[i][k], LordTotal(k)); });
  for (int k = 1; k <= kKunLast; ++k) {
    io.Value(f.KunHeiryoku[k], LordTotal(k));
    io.Value(f.KunKunrenHei[k], LordTotal(k));
    io.Value(f.KunKougekiHei[k], LordTotal(k));
    io.Value(f.KunShubiHei[k], LordTotal(k));
    io.Value(f.KunShubiHasuu[k], LordTotal(k));
  }
  for (int k = 1; k <= kKunLast; ++k)
    for (int j = 1; j <= kKunLast; ++j) {
      io.Value(f.Doumei[j][k], kNoTotal);
      io.Value(f.DoumeiKikan[j][k], kNoTotal);
    }
  for (int t = 1; t <= kToshiLast; ++t) io.Value(f.ZaiyaSuu[t], kNoTotal);
  for (int t = 1; t <= kToshiLast; ++t)
    io.List(f.ZaiyaSuu[t], kZaiyaBound, [&](int i) { io.Value(f.Zaiya[i][t], kZaiyaTotal); });
  io.Value(f.KobushoSuu, kNoTotal);
  io.List(f.KobushoSuu, kKobushoBound, [&](int i) { io.Value(f.Kobusho[i], kListsTotal); });
  io.Value(f.TaikiSuu, kNoTotal);
  io.List(f.TaikiSuu, kTaikiBound, [&](int i) { io.Value(f.Taiki[i], kListsTotal); });
  io.Value(f.BuChichi[187], kNoTotal);
  for (int g = 1; g <= kBushoLast; ++g) {
    io.Value(f.BuFuman[g], kGeneralsTotal);
    io.Value(f.BuKyuyou[g], kGeneralsTotal);
    io.Value(f.BuToujou[g], kGeneralsTotal);
  }
}

using TotalSums = std::array<std::int64_t, kTotals + 1>;

// Adds the values up as they stand in the file, in 64 bits so that no file can overflow them.
struct Summer {
  TotalSums sums{};
  void Scenario(i32) {}
  template <typename T>
  void Value(const T& v, int total) {
    sums[std::size_t(total)] += std::int64_t(v);
  }
  template <typename T>
  void Date(const T& v, int factor, int offset, int total) {
    sums[std::size_t(total)] += std::int64_t(v) * factor + offset;
  }
  void StoredTotals(int, int) {}
  template <typename Count, typename Body>
  void List(const Count& count, int bound, Body body) {
    for (int i = 1; i <= count && i <= bound; ++i) body(i);
  }
  void LordRecordsDone() {}
};

// Writes the values, a non-negative one with a leading space as the old files have them.
struct Writer {
  const TotalSums& sums;
  std::string text;
  void Put(std::int64_t v) {
    if (v >= 0) text += ' ';
    text += std::to_string(v);
    text += "\r\n";
  }
  void Scenario(i32 code) { Put(code); }
  template <typename T>
  void Value(const T& v, int) {
    Put(std::int64_t(v));
  }
  template <typename T>
  void Date(const T& v, int factor, int offset, int) {
    Put(std::int64_t(v) * factor + offset);
  }
  void StoredTotals(int first, int last) {
    for (int i = first; i <= last; ++i) Put(sums[std::size_t(i)]);
  }
  template <typename Count, typename Body>
  void List(const Count& count, int bound, Body body) {
    for (int i = 1; i <= count && i <= bound; ++i) body(i);
  }
  void LordRecordsDone() {}
};

// Takes the values in order into the staged state, each checked against its field's width and
// each count against its list's bound before the list is read. The first fault stops it.
struct Reader {
  explicit Reader(const std::vector<std::int64_t>& all) : values(all) {}
  const std::vector<std::int64_t>& values;
  std::size_t next = 0;
  bool ok = true;
  bool lordRecordsRead = false;
  std::string error;
  TotalSums sums{};
  TotalSums stored{};

  bool Take(std::int64_t& v, ValueRange range) {
    if (!ok) return false;
    if (next >= values.size()) {
      error = "the file ends after " + std::to_string(values.size()) + " values";
      ok = false;
      return false;
    }
    v = values[next++];
    if (v < range.lo || v > range.hi) {
      error = OutsideRange(next, v, range);
      ok = false;
      return false;
    }
    return true;
  }
  void Scenario(i32& code) {
    if (!ok) return;
    if (values.empty()) {
      error = "the file is empty";
      ok = false;
      return;
    }
    // A file without a code starts with the first city's flag, 0 or 1.
    if (values[0] <= 9) {
      code = 10;
    } else {
      std::int64_t v = 0;
      Take(v, WidthOf<i32>());
      code = i32(v);
    }
  }
  template <typename T>
  void Value(T& field, int total) {
    std::int64_t v = 0;
    if (!Take(v, WidthOf<T>())) return;
    field = T(v);
    sums[std::size_t(total)] += v;
  }
  // The disguised value must fit the width of its field as it stands in the file.
  template <typename T>
  void Date(T& field, int factor, int offset, int total) {
    std::int64_t v = 0;
    if (!Take(v, WidthOf<T>())) return;
    sums[std::size_t(total)] += v;
    if ((v - offset) % factor != 0 || v - offset < 0) {
      error = "value " + std::to_string(next) + " is no date";
      ok = false;
      return;
    }
    field = T((v - offset) / factor);
  }
  void StoredTotals(int first, int last) {
    for (int i = first; i <= last; ++i) {
      std::int64_t v = 0;
      if (!Take(v, WidthOf<i32>())) return;
      stored[std::size_t(i)] = v;
    }
  }
  template <typename Count, typename Body>
  void List(const Count& count, int bound, Body body) {
    if (!ok) return;
    if (count < 0 || count > bound) {
      error = "a list of " + std::to_string(count) + " entries (at most " +
              std::to_string(bound) + ") before value " + std::to_string(next + 1);
      ok = false;
      return;
    }
    for (int i = 1; i <= count && ok; ++i) body(i);
  }
  void LordRecordsDone() { lordRecordsRead = ok; }
};

bool InRange(std::int64_t v, std::int64_t lo, std::int64_t hi) { return lo <= v && v <= hi; }

// The values the game uses as indexes or divisors, which the totals cannot vouch for: a file can
// agree with all forty and still send the game past the end of a table.
bool CheckRanges(const Form1& s, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = what;
    return false;
  };
  if (s.ShinarioNo != 10 && s.ShinarioNo != 60 && s.ShinarioNo != 70 && s.ShinarioNo != 90)
    return fail("scenario code " + std::to_string(s.ShinarioNo));
  if (!InRange(s.Tsuki, 1, 12)) return fail("month " + std::to_string(s.Tsuki));
  if (!InRange(s.MyKun, 1, kKunLast)) return fail("the player's lord " + std::to_string(s.MyKun));
  if (!InRange(s.TurnSuu, 0, kKunLast) || !InRange(s.TurnNo, 0, kKunLast) ||
      !InRange(s.NowKun, 0, kKunLast))
    return fail("the month's order of turns");
  if (!InRange(s.Gyakuzoku, 0, kKunLast)) return fail("the traitor's lord");
  if (!InRange(s.BuChichi[187], 0, kBushoLast)) return fail("general 187's father");
  for (int k = 1; k <= kKunLast; ++k) {
    const std::string lord = "lord " + std::to_string(k) + ": ";
    if (!InRange(s.TurnJun[k], 0, kKunLast)) return fail("the month's order of turns");
    if (!InRange(s.KunBu[k], 0, kBushoLast)) return fail(lord + "his general");
    if (!InRange(s.KunHonkyo[k], 0, kToshiLast) || !InRange(s.KunMokuhyou[k], 0, kToshiLast) ||
        !InRange(s.KunSaijaku[k], 0, kToshiLast))
      return fail(lord + "a city out of range");
    if (!InRange(s.KunMokuhyouKun[k], 0, kKunLast)) return fail(lord + "his target's lord");
    for (int i = 1; i <= s.KunBushoSuu[k]; ++i)
      if (!InRange(s.KunBusho[i][k], 1, kBushoLast)) return fail(lord + "a general's number");
    // A live lord's cities divide his troops and his yield.
    if (s.KunSeizon[k] == 1 && s.KunBushoSuu[k] > 0) {
      if (s.KunToshiSuu[k] < 1) return fail(lord + "alive without a city");
      if (s.KunBu[k] < 1 || s.KunHonkyo[k] < 1) return fail(lord + "alive without a capital");
    }
  }
  if (s.KunSeizon[s.MyKun] != 1 || s.KunBushoSuu[s.MyKun] < 1)
    return fail("the player's lord is not in the game");
  for (int t = 1; t <= kToshiLast; ++t) {
    if (!InRange(s.ToshiKun[t], 0, kKunLast)) return fail("the owner of a city");
    for (int i = 1; i <= s.ZaiyaSuu[t]; ++i)
      if (!InRange(s.Zaiya[i][t], 1, kBushoLast)) return fail("a free general's number");
  }
  for (int i = 1; i <= s.KobushoSuu; ++i)
    if (!InRange(s.Kobusho[i], 1, kBushoLast)) return fail("a child's number");
  for (int i = 1; i <= s.TaikiSuu; ++i)
    if (!InRange(s.Taiki[i], 1, kBushoLast)) return fail("a waiting general's number");
  return true;
}

// The entries past each list's count hold nothing, whatever the running game had there.
void ClearPastCounts(Form1& s) {
  for (int k = 1; k <= kKunLast; ++k)
    for (int i = s.KunBushoSuu[k] + 1; i <= kKunBushoBound; ++i) s.KunBusho[i][k] = 0;
  for (int t = 1; t <= kToshiLast; ++t)
    for (int i = s.ZaiyaSuu[t] + 1; i <= kZaiyaBound; ++i) s.Zaiya[i][t] = 0;
  for (int i = s.KobushoSuu + 1; i <= kKobushoBound; ++i) s.Kobusho[i] = 0;
  for (int i = s.TaikiSuu + 1; i <= kTaikiBound; ++i) s.Taiki[i] = 0;
}

// No save comes near this: some 2000 values, as each general stands in one list at most.
constexpr std::size_t kSaveLimit = 64 * 1024;

bool ReadSaveText(int slot, std::string& text, std::string& error) {
  const std::string path = SaveFilePath(slot);
  std::string why;
  if (!plat::ReadRegularFile(path, kSaveLimit, text, why)) {
    error = path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace

std::string SaveFilePath(int slot) {
  return PlayerFilePath("dat2\\Data" + std::to_string(slot) + ".dat");
}

std::array<std::int64_t, 41> GoukeichiSave(const Form1& form) {
  Summer summer;
  WalkSave(form, summer);
  return summer.sums;
}

std::string SaveText(const Form1& form) {
  const TotalSums sums = GoukeichiSave(form);
  Writer writer{sums, std::string()};
  WalkSave(form, writer);
  return writer.text;
}

bool WriteSave(int slot, const Form1& form) {
  const std::string text = SaveText(form);
  return plat::WriteWholeFile(SaveFilePath(slot), text.data(), text.size());
}

bool SaveScenario(std::string_view text, i32& shinarioNo) {
  std::vector<std::int64_t> first;
  std::string error;
  if (!ParseNumbers(text, 1, first, error)) return false;
  if (first[0] >= 0 && first[0] <= 9) {
    shinarioNo = 10;
    return true;
  }
  if (first[0] == 10 || first[0] == 60 || first[0] == 70 || first[0] == 90) {
    shinarioNo = i32(first[0]);
    return true;
  }
  return false;
}

bool GoukeichiCheck(std::string_view text, Form1& staged, std::string& error) {
  std::vector<std::int64_t> values;
  if (!ParseAllNumbers(text, values, error)) return false;
  Reader reader{values};
  WalkSave(staged, reader);
  if (!reader.ok) {
    error = reader.error;
    return false;
  }
  for (int i = 1; i <= kTotals; ++i) {
    if (reader.sums[std::size_t(i)] != reader.stored[std::size_t(i)]) {
      error = "check total " + std::to_string(i) + " disagrees";
      return false;
    }
  }
  if (!CheckRanges(staged, error)) return false;
  ClearPastCounts(staged);
  return true;
}

LoadResult StageSave(int slot, Form1& staged, std::string& error) {
  std::string text;
  if (!ReadSaveText(slot, text, error)) return LoadResult::NoGeneralData;
  i32 code = 10;
  // A code of no scenario names no general data file: the read error, as for a missing one.
  if (!SaveScenario(text, code)) {
    error = SaveFilePath(slot) + ": no scenario code";
    return LoadResult::NoGeneralData;
  }
  BushoData generals;
  if (!BushoDataYomikomi(BushoDataFile(code), generals, error)) return LoadResult::NoGeneralData;
  std::vector<std::string> names;
  if (!ReadTextResource(code == 90 ? 103 : 102, kToshiLast, names, error))
    return LoadResult::NoGeneralData;

  SetBushoData(generals, staged);
  for (int t = 1; t <= kToshiLast; ++t) staged.ToshiName[t] = names[std::size_t(t)];
  if (!GoukeichiCheck(text, staged, error)) {
    error = SaveFilePath(slot) + ": " + error;
    return LoadResult::Damaged;
  }
  SetKunSeikaku(staged);
  return LoadResult::Loaded;
}

bool ParseSlotSummary(std::string_view text, SlotSummary& summary) {
  std::vector<std::int64_t> values;
  std::string error;
  if (!ParseAllNumbers(text, values, error)) return false;
  // A scratch state of its own: nothing of the running game is touched.
  const auto held = std::make_unique<Form1>();
  Form1& scratch = *held;
  Reader reader{values};
  WalkSave(scratch, reader);
  if (!reader.lordRecordsRead) return false;
  if (!InRange(scratch.MyKun, 1, kKunLast) || !InRange(scratch.Tsuki, 1, 12)) return false;
  for (int k = 1; k <= kKunLast; ++k)
    if (!InRange(scratch.KunBu[k], 0, kBushoLast)) return false;
  summary.nen = scratch.Nen;
  summary.tsuki = scratch.Tsuki;
  summary.kun = scratch.MyKun;
  for (int k = 0; k <= kKunLast; ++k) summary.kunBu[k] = k == 0 ? 0 : i16(scratch.KunBu[k]);
  return true;
}

void SearchSaveFile(int s) {
  if (s < 0 || s >= kSaveSlots) return;
  std::string text, error;
  SlotSummary summary;
  if (!ReadSaveText(s, text, error) || !ParseSlotSummary(text, summary)) return;
  F.SlotNen[s] = summary.nen;
  F.SlotTsuki[s] = summary.tsuki;
  F.SlotKun[s] = summary.kun;
  for (int k = 0; k <= kKunLast; ++k) F.SlotKunBu[k][s] = summary.kunBu[k];
}

}  // namespace velmora
