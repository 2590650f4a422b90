#include "scenes/staff_credits.h"

#include <cstddef>
#include <map>
#include <utility>

#include "platform/whole_file.h"
#include "state/launch.h"

namespace velmora {
namespace {

// The file is a kilobyte or two; the limit keeps a wrong file from being read whole.
constexpr std::size_t kCreditsFileLimit = 64u << 10;
// The correction is a byte, as the roll's table has always kept it.
constexpr int kHighestCorrection = 255;

std::map<int, StaffCredit>& Credits() {
  static std::map<int, StaffCredit> credits;
  return credits;
}

std::string KeyName(std::pair<int, int> key) {
  return "[" + std::to_string(key.first) + " " + std::to_string(key.second) + "]";
}

int WidthLimit(int entry) {
  return entry == kClosingCreditEntry ? kClosingCreditWidthLimit : kCreditWidthLimit;
}

std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += (all.empty() ? "" : "; ") + f;
  return all;
}

}  // namespace

bool IsCreditEntry(int entry) {
  return (entry >= kFirstNameEntry && entry <= kLastNameEntry && entry % 2 == 1) ||
         (entry >= kFirstReferenceEntry && entry <= kLastReferenceEntry) ||
         entry == kClosingCreditEntry;
}

std::vector<std::string> CheckStaffCredits(const AuthoredLineTable& table) {
  std::vector<std::string> faults;
  std::map<int, int> keys;  // each place and how often a key names it
  for (const auto& [key, lines] : table) ++keys[key.first];
  // A file cut short misses many places: they are named in one message.
  std::vector<int> missing;
  for (int e = kFirstNameEntry; e <= kClosingCreditEntry; ++e)
    if (IsCreditEntry(e) && !keys.count(e)) missing.push_back(e);
  if (missing.size() == 1) {
    faults.push_back("entry " + std::to_string(missing[0]) +
                     " is missing: the roll shows a line there");
  } else if (!missing.empty()) {
    std::string list;
    for (int e : missing) list += (list.empty() ? "" : ", ") + std::to_string(e);
    faults.push_back("entries " + list + " are missing: the roll shows a line at each");
  }

  for (const auto& [key, lines] : table) {
    const int entry = key.first;
    if (!IsCreditEntry(entry)) {
      faults.push_back(KeyName(key) + ": the roll takes no line at " + std::to_string(entry) +
                       " (its headings and empty places are its own)");
      continue;
    }
    if (keys[entry] > 1)
      faults.push_back(KeyName(key) + ": entry " + std::to_string(entry) +
                       " stands more than once");
    if (entry == kClosingCreditEntry && key.second != 0)
      faults.push_back(KeyName(key) + ": the closing credit stands at a fixed place; its "
                                      "correction is 0");
    if (lines.size() != 1)
      faults.push_back(KeyName(key) + " has " + std::to_string(lines.size()) +
                       " lines; the roll shows one");
    for (const AuthoredLine& l : lines) {
      const std::string where = "line " + std::to_string(l.fileLine) + " " + KeyName(key) + ": ";
      const int limit = WidthLimit(entry);
      if (LineHalfWidths(l.text) > 2 * limit)
        faults.push_back(where + "\"" + l.text + "\" is wider than " + std::to_string(limit) +
                         " full-width characters");
      for (const std::string& name : PlaceholderNames(l.text))
        faults.push_back(where + "{" + name + "}: the roll fills no names");
    }
  }
  return faults;
}

bool LoadStaffCredits(std::string& error) {
  const std::string path = GamePath(kStaffCreditsFile);
  std::string bytes, why;
  AuthoredLineTable table;
  Credits().clear();
  if (!plat::ReadRegularFile(path, kCreditsFileLimit, bytes, why) ||
      !ParseAuthoredLines(bytes, table, why, kHighestCorrection)) {
    error = path + ": " + why;
    return false;
  }
  // What the roll can show is kept even when the file has faults: each place of the roll the file
  // fills takes the first of its lines (a place named twice, the one of lower correction).
  for (const auto& [key, lines] : table)
    if (IsCreditEntry(key.first) && !lines.empty())
      Credits().try_emplace(key.first, StaffCredit{lines.front().text, std::uint8_t(key.second)});
  const std::vector<std::string> faults = CheckStaffCredits(table);
  if (!faults.empty()) {
    error = path + ": " + Joined(faults);
    return false;
  }
  error.clear();
  return true;
}

const StaffCredit* FindStaffCredit(int entry) {
  const auto found = Credits().find(entry);
  return found == Credits().end() ? nullptr : &found->second;
}

}  // namespace velmora
