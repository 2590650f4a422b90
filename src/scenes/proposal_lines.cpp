#include "scenes/proposal_lines.h"

#include <array>
#include <cstddef>
#include <utility>

#include "platform/whole_file.h"
#include "state/launch.h"

namespace velmora {
namespace {

// Both files together stay well under this; it keeps a wrong file from being read whole.
constexpr std::size_t kProposalFileLimit = 1u << 20;

AuthoredLineTable& Speeches() {
  static AuthoredLineTable table;
  return table;
}
AuthoredLineTable& Outcomes() {
  static AuthoredLineTable table;
  return table;
}

// The subjects a proposal's check chooses, which its screens name.
enum Subject : unsigned { kLord = 1, kLord2 = 2, kGeneral = 4, kCity = 8 };

constexpr std::array<unsigned, kProposalKinds + 1> kSubjects = {
    0,
    kLord | kGeneral,          // 1 poach a discontented general
    kCity | kLord,             // 2 break the walls
    kLord | kLord2,            // 3 break an alliance
    kLord,                     // 4 sow discord
    kLord,                     // 5 rumours
    kLord | kGeneral,          // 6 assassination
    kCity,                     // 7 more land
    kCity,                     // 8 stronger walls
    kCity | kGeneral,          // 9 a free general recommended
    kGeneral,                  // 10 soothe a fellow general
    0, 0, 0, 0, 0, 0,          // 11..16 the lord's own land, troops, fame, banquet
    kLord,                     // 17 an alliance
    kLord | kCity | kLord2,    // 18 two tigers: d, d's target city, its owner e
    kLord | kGeneral,          // 19 the forged letter
    0, 0,                      // 20, 21
    kLord,                     // 22 the call to arms: the traitor
    kCity,                     // 23 move the capital
    kCity | kLord, kCity | kLord, kCity | kLord, kCity | kLord,  // 24..27 the forlorn hope
    0, 0,                      // 28, 29 the mysterious ones
    kLord, kLord,              // 30, 31 help an ally
    0,                         // 32
    kLord | kGeneral,          // 33 disgrace
    0,                         // 34 the oranges
    kCity | kLord,             // 35 the tribes
    0,                         // 36 the progress
    kCity,                     // 37 the palace
    kCity | kGeneral,          // 38 関羽 free
    kLord | kGeneral,          // 39 関羽 poached
    kCity | kGeneral,          // 40 張飛 free
    kLord | kGeneral,          // 41 張飛 poached
    kGeneral,                  // 42 rest a fellow general
    kLord,                     // 43 the brothers leave together: the lord they go to
};

// The sworn brothers' leaving tells of each of them by his number.
constexpr int kBrothersLeave = 43;
constexpr std::array<int, 6> kBrothers = {16, 17, 18, 19, 27, 112};

bool ValidProposal(int p) { return p >= 1 && p <= kProposalKinds; }

std::vector<std::string_view> Names(unsigned subjects, std::string_view speaker) {
  std::vector<std::string_view> names = {speaker};
  if (subjects & kLord) names.push_back("lord");
  if (subjects & kLord2) names.push_back("lord2");
  if (subjects & kGeneral) names.push_back("general");
  if (subjects & kCity) names.push_back("city");
  return names;
}

std::string KeyName(int first, int second) {
  return "[" + std::to_string(first) + " " + std::to_string(second) + "]";
}

std::vector<std::string> Filled(const AuthoredLineTable& table, int p, int second,
                                std::initializer_list<Placeholder> names) {
  std::vector<std::string> out;
  const auto found = table.find({p, second});
  if (found == table.end()) return out;
  for (const AuthoredLine& l : found->second) out.push_back(FillPlaceholders(l.text, names));
  return out;
}

// The faults of one file: `needed` lists each proposal's keys (its second numbers), `names`
// what the screens fill for it, `width` the full-width characters a row holds.
template <typename Needed, typename AllowedNames>
std::vector<std::string> Check(const AuthoredLineTable& table, std::string_view what,
                               Needed needed, AllowedNames allowed, int width) {
  std::vector<std::string> faults;
  for (int p = 1; p <= kProposalKinds; ++p)
    for (int second : needed(p))
      if (!table.count({p, second}))
        faults.push_back(KeyName(p, second) + " is missing: the game shows that " +
                         std::string(what));
  for (const auto& [key, lines] : table) {
    const auto [p, second] = key;
    bool wanted = false;
    if (ValidProposal(p))
      for (int s : needed(p)) wanted = wanted || s == second;
    if (!wanted) {
      faults.push_back(KeyName(p, second) + ": the game shows no such " + std::string(what));
      continue;
    }
    if (lines.empty() || lines.size() > std::size_t(kLinesPerEntry))
      faults.push_back(KeyName(p, second) + " has " + std::to_string(lines.size()) + " lines");
    const std::vector<std::string_view> known = allowed(p);
    for (const AuthoredLine& l : lines) {
      const std::string where =
          "line " + std::to_string(l.fileLine) + " " + KeyName(p, second) + ": ";
      if (!l.quoted && LineHalfWidths(l.text) > 2 * width)
        faults.push_back(where + "\"" + l.text + "\" is wider than " + std::to_string(width) +
                         " full-width characters");
      for (const std::string& name : PlaceholderNames(l.text)) {
        bool fills = false;
        for (std::string_view k : known) fills = fills || k == name;
        if (!fills)
          faults.push_back(where + "{" + name + "} is no name proposal " + std::to_string(p) +
                           " fills");
      }
    }
  }
  return faults;
}

std::vector<int> Styles(int) { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

bool LoadFile(std::string_view name, int highestSecond, AuthoredLineTable& into,
              std::string& error) {
  const std::string path = GamePath(name);
  std::string bytes, why;
  if (!plat::ReadRegularFile(path, kProposalFileLimit, bytes, why) ||
      !ParseAuthoredLines(bytes, into, why, highestSecond)) {
    error = path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace

std::vector<int> OutcomeVariants(int p) {
  switch (p) {
    case 6:  // the assassination
      return {kOutcomeSucceeded, kOutcomeFailed};
    case 19:  // the forged letter, 関羽 or 張飛 poached: the player's own loss is told apart
    case 39:
    case 41:
      return {kOutcomeTakenFromPlayer, kOutcomeTakenFromOther};
    case kBrothersLeave:
      return {kBrothers.begin(), kBrothers.end()};
    default:
      return ValidProposal(p) ? std::vector<int>{0} : std::vector<int>{};
  }
}

std::vector<std::string_view> ProposalNames(int p) {
  return Names(ValidProposal(p) ? kSubjects[p] : 0, "you");
}

std::vector<std::string_view> OutcomeNames(int p) {
  if (p == kBrothersLeave) return Names(kLord | kGeneral | kCity, "actor");
  return Names(ValidProposal(p) ? kSubjects[p] : 0, "actor");
}

bool LoadProposalTexts(std::string& error) {
  AuthoredLineTable speeches, outcomes;
  if (!LoadFile(kProposalLinesFile, 10, speeches, error) ||
      !LoadFile(kOutcomeLinesFile, kHighestOutcomeVariant, outcomes, error))
    return false;
  Speeches() = std::move(speeches);
  Outcomes() = std::move(outcomes);
  error.clear();
  return true;
}

std::vector<std::string> ProposalLines(int p, int style,
                                       std::initializer_list<Placeholder> names) {
  return Filled(Speeches(), p, style, names);
}

std::vector<std::string> OutcomeLines(int p, int variant,
                                      std::initializer_list<Placeholder> names) {
  return Filled(Outcomes(), p, variant, names);
}

std::vector<std::string> ProposalTemplate(int p, int style) {
  return Filled(Speeches(), p, style, {});
}

std::vector<std::string> OutcomeTemplate(int p, int variant) {
  return Filled(Outcomes(), p, variant, {});
}

std::vector<std::string> CheckProposalLines(const AuthoredLineTable& table) {
  return Check(table, "speech", Styles, ProposalNames, kLineWidthLimit);
}

std::vector<std::string> CheckOutcomeLines(const AuthoredLineTable& table) {
  return Check(table, "outcome", OutcomeVariants, OutcomeNames, kOutcomeWidthLimit);
}

}  // namespace velmora
