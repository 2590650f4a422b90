/*
 * Sets one numeric element of the game state from a text path and a value, as the script's `set`
 * needs. ParseFieldPath splits the path into a name and its indexes. SetField then finds the
 * member with that name through ForEachField. Assign goes down one index per array level and
 * checks the number of indexes, each bound and the element's range before it writes. Any failure
 * leaves a message in `error` and returns false.
 */
#include "state/form1_set.h"

#include <charconv>
#include <limits>
#include <type_traits>
#include <vector>

#include "state/form1_fields.h"

namespace velmora {
namespace {

// An index written "*" stands for every index of its place.
constexpr std::size_t kEveryIndex = std::size_t(-1);

// A field's name, and one index per bracket in the order written, with kEveryIndex in place of
// "*".
struct Target {
  std::string name;
  std::vector<std::size_t> indexes;
};

// "KunKane[3]": the field's name, then its indexes in brackets.
bool ParseFieldPath(std::string_view path, Target& target, std::string& error) {
  // Without a '[' the whole path is the name and the loop never runs. "Zaiya[*][2]" gives "Zaiya"
  // and {kEveryIndex, 2}.
  const std::size_t open = path.find('[');
  target.name = std::string(path.substr(0, open));
  if (target.name.empty()) return error = "no field name in '" + std::string(path) + "'", false;
  for (std::size_t at = open; at != std::string_view::npos && at < path.size();) {
    const std::size_t close = path.find(']', at);
    std::size_t index = 0;
    const char* first = path.data() + at + 1;
    const char* last = path.data() + (close == std::string_view::npos ? path.size() : close);
    const bool every = last - first == 1 && *first == '*';
    const auto [end, ec] = every ? std::from_chars_result{last, std::errc()}
                                 : std::from_chars(first, last, index);
    // Each bracket must start at `at` and hold only digits or a lone "*" up to its ']'. So
    // "A[1]x", "A[]", "A[-1]" and "A[2" all fail.
    if (path[at] != '[' || close == std::string_view::npos || ec != std::errc() || end != last ||
        first == last)
      return error = "'" + std::string(path) + "' is no field name with [index]es", false;
    if (every) index = kEveryIndex;
    target.indexes.push_back(index);
    at = close + 1;
  }
  return true;
}

// Walks down the indexes to the element and writes it, or says why not.
template <typename T>
bool Assign(T& member, const Target& target, std::size_t depth, std::int64_t value,
            std::string& error) {
  if constexpr (FieldType<T>::kIndexes > 0) {
    // Too few indexes: the count is the levels used plus those still left. One index on a
    // two-index field reports 2.
    if (depth == target.indexes.size()) {
      error = target.name + " takes " + std::to_string(FieldType<T>::kIndexes + depth) +
              " index(es)";
      return false;
    }
    const std::size_t index = target.indexes[depth];
    if (index == kEveryIndex) {
      // Every element alike: one that does not take the value fails before any is written.
      for (auto& element : member)
        if (!Assign(element, target, depth + 1, value, error)) return false;
      return true;
    }
    if (index >= member.size()) {
      error = target.name + ": index " + std::to_string(index) + " is past its last, " +
              std::to_string(member.size() - 1);
      return false;
    }
    return Assign(member[index], target, depth + 1, value, error);
  } else if constexpr (std::is_arithmetic_v<T>) {
    // Indexes left over at a scalar mean the path has too many.
    if (depth != target.indexes.size()) {
      error = target.name + " takes " + std::to_string(depth) + " index(es)";
      return false;
    }
    // The range comes from the element's type: a u8 takes 0..255, so 300 fails and the member is
    // left as it was.
    const std::int64_t lowest = std::int64_t(std::numeric_limits<T>::lowest());
    const std::int64_t highest = std::int64_t(std::numeric_limits<T>::max());
    if (value < lowest || value > highest) {
      error = std::to_string(value) + " does not fit " + target.name + " (" +
              std::to_string(lowest) + ".." + std::to_string(highest) + ")";
      return false;
    }
    member = T(value);
    return true;
  } else {
    error = target.name + " holds a text, not a number";
    return false;
  }
}

}  // namespace

bool SetField(Form1& form, std::string_view fieldPath, std::int64_t value, std::string& error) {
  Target target;
  if (!ParseFieldPath(fieldPath, target, error)) return false;
  bool found = false, written = false;
  ForEachField(form, [&](const FieldInfo& info, auto& member) {
    // Only the first field with the name is written. ForEachField still visits the rest, which
    // return at once.
    if (found || target.name != info.name) return;
    found = true;
    written = Assign(member, target, 0, value, error);
  });
  if (!found) error = "no field named " + target.name;
  // Stays false both when no field has the name and when Assign refused the value.
  return written;
}

}  // namespace velmora
