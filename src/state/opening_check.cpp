// What a new game relies on across the fields of the general file. Each value is checked against
// its own range as it is read; these are the rules that hold between values, so that data whose
// every value is in range still gives a game that keeps the state's rules.
#include <array>
#include <string>

#include "state/scenario_load.h"

namespace velmora {
namespace {

// The generals ShokiBusho places by their own values; those before serve the lords in blocks,
// those after enter the game later.
constexpr int kFirstPlaced = 90, kLastPlaced = 200;
constexpr i32 kLordStatus = 1;

}  // namespace

bool CheckOpeningGenerals(const BushoData& d, std::string& error) {
  // A lord heads his own generals only while his status is a lord's: the lists are ordered by
  // status, and a lord's is the one above every other.
  for (int k = 1; k <= kKunLast; ++k) {
    if (F.KunSeizon[k] != 1) continue;
    const int g = F.KunBu[k];
    if (d.BuMibun[g] != kLordStatus) {
      error = "general " + std::to_string(g) + " is lord " + std::to_string(k) +
              " but has status " + std::to_string(d.BuMibun[g]) + ", not a lord's 1 (BuMibun)";
      return false;
    }
  }

  // Every placed general must find room in the one list his values send him to; a full list
  // would drop him from the game.
  int children = 0, waiting = 0;
  std::array<int, kToshiLast + 1> free{};
  for (int g = kFirstPlaced; g <= kLastPlaced; ++g) {
    if (d.BuChichi[g] != 0) ++children;
    else if (d.BuToujou[g] != 0) ++waiting;
    else ++free[d.BuShusshin[g]];
  }
  auto tooMany = [&](int n, int bound, const std::string& who) {
    error = std::to_string(n) + " " + who + ", more than the " + std::to_string(bound) +
            " the game can hold";
    return false;
  };
  if (children > kKobushoBound)
    return tooMany(children, kKobushoBound, "generals have a father (BuChichi)");
  if (waiting > kTaikiBound)
    return tooMany(waiting, kTaikiBound, "generals wait for their year (BuToujou)");
  for (int c = 1; c <= kToshiLast; ++c) {
    if (free[std::size_t(c)] > kZaiyaBound)
      return tooMany(free[std::size_t(c)], kZaiyaBound,
                     "free generals come from city " + std::to_string(c) + " (BuShusshin)");
  }
  return true;
}

}  // namespace velmora
