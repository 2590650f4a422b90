#include "state/invariants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>

namespace velmora {
namespace {

template <typename... Parts>
std::string Say(const Parts&... parts) {
  std::ostringstream text;
  ((text << parts), ...);
  return text.str();
}

// Small integers must print as numbers, not as characters.
int N(u8 v) { return v; }
int N(i16 v) { return v; }
int N(i32 v) { return v; }

void CheckOwnership(const Form1& f, std::vector<std::string>& out) {
  for (int c = 1; c <= kToshiLast; ++c) {
    if (f.ToshiKun[c] > kKunLast) {
      out.push_back(Say("city ", c, " is owned by ", N(f.ToshiKun[c]), ", which is no lord"));
    }
  }
  for (int k = 1; k <= kKunLast; ++k) {
    if (f.KunSeizon[k] != 1) continue;
    int owned = 0;
    for (int c = 1; c <= kToshiLast; ++c) owned += f.ToshiKun[c] == k ? 1 : 0;
    if (owned != f.KunToshiSuu[k]) {
      out.push_back(Say("lord ", k, " owns ", owned, " cities but his city count KunToshiSuu is ",
                        N(f.KunToshiSuu[k])));
    }
    const int capital = f.KunHonkyo[k];
    if (capital < 1 || capital > kToshiLast) {
      out.push_back(Say("lord ", k, " has capital ", capital, ", which is no city"));
    } else if (f.ToshiKun[capital] != k) {
      out.push_back(Say("lord ", k, " does not own his capital city ", capital, " (its owner is ",
                        N(f.ToshiKun[capital]), ")"));
    }
  }
}

void CheckLordAtHead(const Form1& f, std::vector<std::string>& out) {
  for (int k = 1; k <= kKunLast; ++k) {
    if (f.KunSeizon[k] != 1) continue;
    // While a war runs a lord who leads his army (slot 1) or holds his city (slot 9) has left
    // his roster for it, which may be empty meanwhile.
    const bool inWar = f.KouKun != 0 && (k == f.KouKun || k == f.ShuKun);
    if (inWar && (f.ButaiBu[1][k] == f.KunBu[k] || f.ButaiBu[9][k] == f.KunBu[k])) continue;
    if (f.KunBushoSuu[k] == 0) {
      out.push_back(Say("lord ", k, " is in the game but has no generals (KunBushoSuu is 0)"));
    } else if (f.KunBusho[1][k] != f.KunBu[k]) {
      out.push_back(Say("lord ", k, " is general ", N(f.KunBu[k]),
                        " but position 1 of his generals holds general ", N(f.KunBusho[1][k])));
    }
  }
}

// Walks every list of where a general is and reports a general found in two places (two lists,
// or twice in one), entries that are no general, and counts beyond the list's size.
class PlaceCheck {
 public:
  explicit PlaceCheck(std::vector<std::string>& out) : out_(out) {}

  template <typename Count, typename At>
  void List(const std::string& name, Count count, int bound, At at, bool gapsAllowed = false) {
    int n = count;
    if (n < 0 || n > bound) {
      out_.push_back(Say(name, " counts ", n, " entries, outside 0..", bound));
      n = std::clamp(n, 0, bound);
    }
    for (int p = 1; p <= n; ++p) {
      if (gapsAllowed && at(p) == 0) continue;
      Place(Say(name, " at position ", p), at(p));
    }
  }

  // One place a general stands in.
  void Place(const std::string& here, int bu) {
    if (bu < 1 || bu > kBushoLast) {
      out_.push_back(Say(here, " holds ", bu, ", which is no general"));
    } else if (!seen_[bu].empty()) {
      out_.push_back(Say("general ", bu, " is in ", seen_[bu], " and also in ", here));
    } else {
      seen_[bu] = here;
    }
  }

 private:
  std::vector<std::string>& out_;
  std::array<std::string, kBushoLast + 1> seen_{};
};

void CheckOnePlace(const Form1& f, std::vector<std::string>& out) {
  PlaceCheck check(out);
  // While a computer lord takes a fallen city's generals one by one, each leaves a gap in the
  // loser's roster, which is closed once they all have been taken.
  constexpr int kRosterCaptures = 204;
  const int gapped = f.KouKun != 0 && f.KoujouPhase == kRosterCaptures ? f.HaibokuKun : 0;
  for (int k = 1; k <= kKunLast; ++k) {
    check.List(Say("the generals of lord ", k), f.KunBushoSuu[k], kKunBushoBound,
               [&](int p) { return int(f.KunBusho[p][k]); }, k == gapped);
  }
  for (int c = 1; c <= kToshiLast; ++c) {
    check.List(Say("the free generals of city ", c), f.ZaiyaSuu[c], kZaiyaBound,
               [&](int p) { return int(f.Zaiya[p][c]); });
  }
  check.List("the waiting generals", f.TaikiSuu, kTaikiBound,
             [&](int p) { return int(f.Taiki[p]); });
  check.List("the children", f.KobushoSuu, kKobushoBound,
             [&](int p) { return int(f.Kobusho[p]); });
  // A war's armies and prisoners: a general sent out has left his lord's list, and a prisoner
  // his own. Only a lord holding his own city (slot 9) stays at the head of his list as well.
  for (int k = 1; k <= kKunLast; ++k) {
    for (int slot = 1; slot <= 9; ++slot) {
      const int bu = f.ButaiBu[slot][k];
      if (bu == 0 || (slot == 9 && bu == f.KunBu[k])) continue;
      check.Place(Say("army slot ", slot, " of lord ", k), bu);
    }
    // A prisoner dealt with leaves a 0 behind him until the war is cleared.
    for (int p = 1; p <= std::clamp<int>(f.HokakuSuu[k], 0, kHokakuBound); ++p)
      if (f.HokakuBu[p][k] != 0) check.Place(Say("prisoner ", p, " of lord ", k), f.HokakuBu[p][k]);
  }
}

void CheckAlliances(const Form1& f, std::vector<std::string>& out) {
  for (int a = 1; a <= kKunLast; ++a) {
    if (f.Doumei[a][a] != 0) out.push_back(Say("lord ", a, " is allied with himself"));
    for (int b = a + 1; b <= kKunLast; ++b) {
      if (f.Doumei[a][b] != f.Doumei[b][a]) {
        out.push_back(Say("the alliance of lords ", a, " and ", b, " is ", N(f.Doumei[a][b]),
                          " one way and ", N(f.Doumei[b][a]), " the other"));
      }
      if (f.DoumeiKikan[a][b] != f.DoumeiKikan[b][a]) {
        out.push_back(Say("the alliance of lords ", a, " and ", b, " runs ",
                          N(f.DoumeiKikan[a][b]), " months one way and ",
                          N(f.DoumeiKikan[b][a]), " the other"));
      }
    }
  }
}

void CheckRanges(const Form1& f, std::vector<std::string>& out) {
  for (int c = 1; c <= kToshiLast; ++c) {
    if (f.ToshiJouheki[c] > f.ToshiJouhekiMax[c]) {
      out.push_back(Say("city ", c, " has wall ", N(f.ToshiJouheki[c]), " above its ceiling ",
                        N(f.ToshiJouhekiMax[c])));
    }
    if (f.ToshiJouhekiMax[c] > f.ToshiJouhekiGen[c]) {
      out.push_back(Say("city ", c, " has wall ceiling ", N(f.ToshiJouhekiMax[c]),
                        " above its limit ", N(f.ToshiJouhekiGen[c])));
    }
    if (f.ToshiKibo[c] > f.ToshiKiboMax[c]) {
      out.push_back(Say("city ", c, " has scale ", N(f.ToshiKibo[c]), " above its limit ",
                        N(f.ToshiKiboMax[c])));
    }
  }
  for (int k = 1; k <= kKunLast; ++k) {
    std::int64_t total = std::int64_t(f.KunKougekiHei[k]) + f.KunShubiHei[k];
    // A side's troops in a war are out of his pools until they come home, and his trained
    // troops are cut to what is left of them only then: until that reckoning his losses in the
    // war still count.
    if (f.KouKun != 0 && (k == f.KouKun || k == f.ShuKun))
      total += std::int64_t(f.ShutsuHei[k]) + f.GoryuuHei[k] + f.RoujouHei[k] + f.HigaiKei[k];
    if (f.KunKunrenHei[k] > total) {
      out.push_back(Say("lord ", k, " has ", N(f.KunKunrenHei[k]), " trained troops but only ",
                        total, " troops"));
    }
    const struct { const char* name; int value; } percentages[] = {
        {"development KunKaihatsu", f.KunKaihatsu[k]},
        {"control KunSihai", f.KunSihai[k]},
        {"fame KunMeisei", f.KunMeisei[k]},
    };
    for (const auto& p : percentages) {
      if (p.value < 0 || p.value > 100) {
        out.push_back(Say("lord ", k, " has ", p.name, " ", p.value, ", outside 0..100"));
      }
    }
  }
  for (int g = 1; g <= kBushoLast; ++g) {
    if (f.BuKyuyou[g] < -1 || f.BuKyuyou[g] > 6) {
      out.push_back(Say("general ", g, " has rest level ", N(f.BuKyuyou[g]), ", outside -1..6"));
    }
  }
}

}  // namespace

std::vector<std::string> CheckInvariants(const Form1& f) {
  std::vector<std::string> broken;
  CheckOwnership(f, broken);
  CheckLordAtHead(f, broken);
  CheckOnePlace(f, broken);
  CheckAlliances(f, broken);
  CheckRanges(f, broken);
  return broken;
}

}  // namespace velmora
