#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/busho_yomi.h"
#include "state/launch.h"
#include "state/scenario_load.h"
#include "state/table_reader.h"

namespace velmora {
namespace {

// Reads a table of `count` values and hands each, with its position from 0, to `put`; nothing is
// put unless the whole table is good.
template <typename Put>
bool LoadTable(const char* relative, std::size_t count, ValueRange range, std::string& error,
               Put put) {
  std::vector<std::int64_t> values;
  if (!ReadTable(relative, count, range, values, error)) return false;
  for (std::size_t i = 0; i < values.size(); ++i) put(int(i), values[i]);
  return true;
}

// A table of cities by capital: for c = 1..21: for t = 1..21: T(t, c).
template <typename Table>
bool LoadCityTable(const char* relative, ValueRange range, Table& table, std::string& error) {
  return LoadTable(relative, kToshiLast * kToshiLast, range, error, [&](int i, std::int64_t v) {
    table[i % kToshiLast + 1][i / kToshiLast + 1] = i16(v);
  });
}

// Twenty slots per general: for g = 1..203: for s = 1..20: T(s, g).
template <typename Table>
bool LoadSlotTable(const char* relative, ValueRange range, Table& table, std::string& error) {
  return LoadTable(relative, kBushoLast * 20, range, error, [&](int i, std::int64_t v) {
    table[i % 20 + 1][i / 20 + 1] = static_cast<typename Table::value_type::value_type>(v);
  });
}

// for a = 1..A: for b = 1..6: for c = 1..10: T(c, b, a).
template <typename Table>
bool LoadJinkeiTable(const char* relative, int situations, ValueRange range, Table& table,
                     std::string& error) {
  return LoadTable(relative, std::size_t(situations * 6 * 10), range, error,
                   [&](int i, std::int64_t v) {
                     table[i % 10 + 1][i / 10 % 6 + 1][i / 60 + 1] = u8(v);
                   });
}

}  // namespace

bool LoadShokiData(std::string& error) {
  BushoData generals;
  if (!BushoDataYomikomi(BushoDataFile(10), generals, error)) return false;
  if (!CheckOpeningGenerals(generals, error)) {
    error = GamePath(BushoDataFile(10)) + ": " + error;
    return false;
  }
  SetBushoData(generals);

  // Percentages of a city's yield.
  if (!LoadCityTable("dat\\ZI.dat", {0, 100}, F.ZeiRitsu, error)) return false;
  // Proposal numbers index the proposals 1..43; 0 is an empty slot.
  if (!LoadSlotTable("dat\\SG.dat", {0, 43}, F.BuSingen, error)) return false;
  // The five strategic steps of a computer lord, by a draw 1..15 and his type 1..5.
  if (!LoadTable("dat\\NS.dat", 5 * 15, {1, 5}, error, [](int i, std::int64_t v) {
        F.SeikakuSenryaku[i % 15 + 1][i / 15 + 1] = i16(v);
      }))
    return false;
  // No rule reads the night-battle table, so any byte will do.
  if (!LoadJinkeiTable("dat\\YS2.dat", 2, WidthOf<u8>(), F.JinkeiAlgo2, error)) return false;
  // Order codes, which index the attack factors 0..70.
  if (!LoadJinkeiTable("dat\\YS1.dat", 17, {0, 70}, F.JinkeiAlgo1, error)) return false;
  // The eight procedures 1..8 of the battle decisions; 0 does nothing.
  if (!LoadTable("dat\\ST.dat", 6 * 8, {0, 8}, error, [](int i, std::int64_t v) {
        F.KougekiHyou[i % 8 + 1][i / 8 + 1] = u8(v);
      }))
    return false;
  for (int c = 1; c <= kToshiLast; ++c) ChikeiYomikomi(c);
  // Battle plans index the plan names 0..19.
  if (!LoadSlotTable("dat\\SK.dat", {0, 19}, F.BuKeiryaku, error)) return false;
  if (!LoadCityTable("dat\\KR.dat", {0, WidthOf<i16>().hi}, F.ToshiKyoriHyou, error)) return false;
  MsgSpeedYomikomi();

  for (int g = 0; g <= kBushoLast; ++g) F.BuYomi[g] = kBushoYomi[g];
  std::vector<std::string> names;
  if (!ReadTextResource(101, kBushoLast, names, error)) return false;
  for (int g = 0; g <= kBushoLast; ++g) F.BuName[g] = names[std::size_t(g)];
  return true;
}

}  // namespace velmora
