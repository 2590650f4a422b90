/*
 * Implements the appends, removals and finds of the four packed general lists through three
 * templates. Each template is given the list's count field, its declared size and a lambda
 * returning the entry at position p. The public functions only check the lord or city number and
 * bind the matching row and count. Each change touches the count and at most two entries, so every
 * position above the count stays 0.
 */
#include "state/lists.h"

#include <algorithm>
#include <type_traits>

namespace velmora {
namespace {

// `at(p)` is the entry at position p of one list; `count` its count field.
template <typename Count, typename At>
bool AppendPacked(Count& count, int bound, int bu, At at) {
  if (bu < 1 || bu > kBushoLast) return false;
  const int n = count;
  // A full list is refused: with a declared size of 4 and a count of 4, the new entry would land
  // at position 5, past the list.
  if (n < 0 || n >= bound) return false;
  using Entry = std::remove_reference_t<decltype(at(1))>;
  at(n + 1) = static_cast<Entry>(bu);
  count = static_cast<Count>(n + 1);
  return true;
}

template <typename Count, typename At>
bool RemovePackedAt(Count& count, int bound, int position, At at) {
  const int n = count;
  if (n < 1 || n > bound || position < 1 || position > n) return false;
  // Filling the hole with the last entry keeps 1..n-1 packed but not in order: removing position 2
  // of [7, 9, 5] gives [7, 5, 0].
  at(position) = at(n);
  at(n) = 0;
  count = static_cast<Count>(n - 1);
  return true;
}

template <typename Count, typename At>
int FindPacked(Count count, int bound, int bu, At at) {
  // Clamping to the declared size keeps a damaged count from reading past the list, and a negative
  // count runs no loop and returns 0.
  const int n = std::min<int>(count, bound);
  for (int p = 1; p <= n; ++p) {
    if (at(p) == bu) return p;
  }
  return 0;
}

bool IsKun(int kun) { return kun >= 1 && kun <= kKunLast; }
bool IsToshi(int toshi) { return toshi >= 1 && toshi <= kToshiLast; }

}  // namespace

bool AppendKunBusho(Form1& f, int kun, int bu) {
  if (!IsKun(kun)) return false;
  return AppendPacked(f.KunBushoSuu[kun], kKunBushoBound, bu,
                      [&](int p) -> u8& { return f.KunBusho[p][kun]; });
}

bool RemoveKunBushoAt(Form1& f, int kun, int position) {
  if (!IsKun(kun)) return false;
  return RemovePackedAt(f.KunBushoSuu[kun], kKunBushoBound, position,
                        [&](int p) -> u8& { return f.KunBusho[p][kun]; });
}

int FindKunBusho(const Form1& f, int kun, int bu) {
  if (!IsKun(kun)) return 0;
  return FindPacked(f.KunBushoSuu[kun], kKunBushoBound, bu,
                    [&](int p) { return int(f.KunBusho[p][kun]); });
}

bool AppendZaiya(Form1& f, int toshi, int bu) {
  if (!IsToshi(toshi)) return false;
  return AppendPacked(f.ZaiyaSuu[toshi], kZaiyaBound, bu,
                      [&](int p) -> u8& { return f.Zaiya[p][toshi]; });
}

bool RemoveZaiyaAt(Form1& f, int toshi, int position) {
  if (!IsToshi(toshi)) return false;
  return RemovePackedAt(f.ZaiyaSuu[toshi], kZaiyaBound, position,
                        [&](int p) -> u8& { return f.Zaiya[p][toshi]; });
}

int FindZaiya(const Form1& f, int toshi, int bu) {
  if (!IsToshi(toshi)) return 0;
  return FindPacked(f.ZaiyaSuu[toshi], kZaiyaBound, bu,
                    [&](int p) { return int(f.Zaiya[p][toshi]); });
}

bool AppendTaiki(Form1& f, int bu) {
  return AppendPacked(f.TaikiSuu, kTaikiBound, bu, [&](int p) -> i16& { return f.Taiki[p]; });
}

bool RemoveTaikiAt(Form1& f, int position) {
  return RemovePackedAt(f.TaikiSuu, kTaikiBound, position,
                        [&](int p) -> i16& { return f.Taiki[p]; });
}

int FindTaiki(const Form1& f, int bu) {
  return FindPacked(f.TaikiSuu, kTaikiBound, bu, [&](int p) { return int(f.Taiki[p]); });
}

bool AppendKobusho(Form1& f, int bu) {
  return AppendPacked(f.KobushoSuu, kKobushoBound, bu,
                      [&](int p) -> i16& { return f.Kobusho[p]; });
}

bool RemoveKobushoAt(Form1& f, int position) {
  return RemovePackedAt(f.KobushoSuu, kKobushoBound, position,
                        [&](int p) -> i16& { return f.Kobusho[p]; });
}

int FindKobusho(const Form1& f, int bu) {
  return FindPacked(f.KobushoSuu, kKobushoBound, bu, [&](int p) { return int(f.Kobusho[p]); });
}

}  // namespace velmora
