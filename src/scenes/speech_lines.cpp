/*
 * Loads the generals' battle speech from tab-separated files into one shared table keyed by (mode,
 * style), and checks those files against kSpeechModes. ParseSpeechRows turns one file's text into
 * a table or names the first bad line. LoadSpeechLines parses each file in kSpeechFiles and
 * replaces the shared table with their merge, which SpeechLines then reads. CheckSpeechFiles
 * parses the texts it is given and adds layout, width, placeholder-name, placement and coverage
 * checks, gathering one message per fault.
 */
#include "scenes/speech_lines.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>

#include "platform/whole_file.h"
#include "state/launch.h"

namespace velmora {
namespace {

// With every occasion written the largest file stays well under a hundred kilobytes; a megabyte
// is room to spare and keeps a wrong file from being read whole.
constexpr std::size_t kSpeechFileLimit = 1u << 20;

// Created on first use; it stays empty until LoadSpeechLines fills it, so SpeechLines finds
// nothing before then.
AuthoredLineTable& Lines() {
  static AuthoredLineTable table;
  return table;
}

std::string_view TrimEnd(std::string_view s) {
  // Trailing tabs are cut as well, so a row that ends in a tab gains no empty last field.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Fields(std::string_view row) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = row.find('\t', start);
    // The row is split at every tab. For example, "a\t\tb" gives three fields, the middle one
    // empty, and a row with no tab gives a single field.
    fields.push_back(row.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// A whole number of at most five digits, "-" allowed in front where `sign` says.
bool Number(std::string_view s, bool sign, int& out) {
  const bool negative = sign && !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  // A lone "-" leaves nothing and fails. A "-" is refused outright when sign is false, and values
  // are capped at 99999.
  if (s.empty() || s.size() > 5) return false;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = negative ? -value : value;
  return true;
}

std::string KeyName(std::pair<int, int> key) {
  return std::to_string(key.first) + " " + std::to_string(key.second);
}

// Each line of the file cut at its ends, blank and comment lines included, for the layout check.
std::vector<std::string_view> FileLines(std::string_view bytes) {
  // A leading UTF-8 byte-order mark is dropped so that the first row's mode still parses.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<std::string_view> lines;
  // Text after the last newline still counts as a line, but a final newline adds no empty line.
  // Indexes start at 0, and callers add 1.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    lines.push_back(TrimEnd(bytes.substr(0, end)));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return lines;
}

const SpeechModes* FindModes(int mode) {
  for (const SpeechModes& m : kSpeechModes)
    if (mode >= m.first && mode <= m.last) return &m;
  return nullptr;
}

// Each occasion opens with a comment that names it, and its rows stand together.
void CheckLayout(std::string_view file, std::string_view bytes, std::vector<std::string>& faults) {
  const std::vector<std::string_view> lines = FileLines(bytes);
  std::set<int> seen;
  int current = 0;
  bool inMode = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int mode = 0;
    // Blank lines, comments and rows whose first field is not a number all end the current run of
    // rows.
    if (lines[i].empty() || lines[i][0] == '#' || !Number(Fields(lines[i])[0], true, mode)) {
      inMode = false;
      continue;
    }
    if (inMode && mode == current) continue;
    const std::string where = std::string(file) + " line " + std::to_string(i + 1) + ": ";
    // A mode met again after its run was broken is reported as split off. A mode met for the first
    // time needs a comment on the line directly above. For example, rows of 701, then a comment,
    // then 701 again reports the second 701.
    if (!seen.insert(mode).second)
      faults.push_back(where + "mode " + std::to_string(mode) +
                       " stands apart from its other rows");
    else if (i == 0 || lines[i - 1].empty() || lines[i - 1][0] != '#')
      faults.push_back(where + "mode " + std::to_string(mode) +
                       " has no comment above it naming its occasion");
    current = mode;
    inMode = true;
  }
}

void CheckWidths(std::string_view file, const AuthoredLineTable& table, plat::TextRenderer& text,
                 std::vector<std::string>& faults) {
  for (const auto& [key, lines] : table) {
    if (lines.empty()) continue;
    // The strategist's rows move only for their one long line; a general's first line moves
    // them as far as it needs.
    const bool strategist =
        key.first >= kModeStrategistLineFirst && key.first <= kModeStrategistLineLast;
    const int shift = strategist ? StrategistRowShift(lines[0].text)
                                 : SpeechRowShift(SpeechLineWidth(text, lines[0].text));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // A general's first line may always use 163 pixels, since that line sets the shift. Later
      // lines get 160 plus the shift, so a 162-pixel first line lets them reach 162.
      const int room = kSpeechRowRoom + (i == 0 && !strategist ? kSpeechMaxShift : shift);
      const int width = SpeechLineWidth(text, lines[i].text);
      if (width > room)
        faults.push_back(std::string(file) + " line " + std::to_string(lines[i].fileLine) + " [" +
                         KeyName(key) + "]: \"" + lines[i].text + "\" is " +
                         std::to_string(width) + " pixels wide, its row holds " +
                         std::to_string(room));
    }
  }
}

// True when `name` is one of the names the run's lines may hold.
bool RunGives(const SpeechModes* run, std::string_view name) {
  if (std::find(std::begin(kSpeechNames), std::end(kSpeechNames), name) != std::end(kSpeechNames))
    return true;
  if (!run) return false;
  std::string_view names = run->names;
  while (!names.empty()) {
    // run->names is split at spaces; "challenger challenged" is tested as "challenger", then as
    // "challenged".
    const std::size_t space = names.find(' ');
    if (names.substr(0, space) == name) return true;
    names.remove_prefix(space == std::string_view::npos ? names.size() : space + 1);
  }
  return false;
}

void CheckNames(std::string_view file, const AuthoredLineTable& table,
                std::vector<std::string>& faults) {
  for (const auto& [key, lines] : table)
    for (const AuthoredLine& l : lines)
      for (const std::string& name : PlaceholderNames(l.text)) {
        // A name in neither list is reported as unknown. A known name must then be given by the
        // run covering the mode, and a mode with no run accepts only the four common names.
        const bool known = RunGives(nullptr, name) ||
                           std::find(std::begin(kOccasionNames), std::end(kOccasionNames),
                                     name) != std::end(kOccasionNames);
        const std::string where = std::string(file) + " line " + std::to_string(l.fileLine) +
                                  " [" + KeyName(key) + "]: {" + name + "} ";
        if (!known)
          faults.push_back(where + "is no name the window fills");
        else if (!RunGives(FindModes(key.first), name))
          faults.push_back(where + "is not known when mode " + std::to_string(key.first) +
                           " is spoken");
      }
}

}  // namespace

bool ParseSpeechRows(std::string_view bytes, AuthoredLineTable& table, std::string& error) {
  // The table is cleared first and again on any failure, so a caller never keeps a half-read
  // table.
  table.clear();
  const std::vector<std::string_view> lines = FileLines(bytes);
  auto fail = [&](std::size_t line, const std::string& why) {
    error = "line " + std::to_string(line + 1) + ": " + why;
    table.clear();
    return false;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view row = lines[i];
    // The UTF-8 test comes before the comment skip, so a comment line with bad bytes also fails
    // the file.
    if (!IsUtf8(row)) return fail(i, "not UTF-8 text");
    if (row.empty() || row[0] == '#') continue;
    const std::vector<std::string_view> fields = Fields(row);
    int mode = 0, style = 0;
    if (fields.size() < 3)
      return fail(i, "a row is a mode, a style and one to three lines, between tabs");
    if (!Number(fields[0], true, mode)) return fail(i, "\"" + std::string(fields[0]) +
                                                           "\" is no mode");
    if (!Number(fields[1], false, style) || style > 10)
      return fail(i, "\"" + std::string(fields[1]) + "\" is no speech style (0 to 10)");
    if (fields.size() > 2 + std::size_t(kLinesPerEntry))
      return fail(i, "more than " + std::to_string(kLinesPerEntry) + " lines");
    std::vector<AuthoredLine> entry;
    for (std::size_t f = 2; f < fields.size(); ++f) {
      if (fields[f].empty()) return fail(i, "an empty line between two tabs");
      if (!PlaceholdersWellFormed(fields[f]))
        return fail(i, "a brace that opens no {name} (a name is lower-case letters, digits and _)");
      entry.push_back({std::string(fields[f]), int(i + 1)});
    }
    if (!table.try_emplace({mode, style}, std::move(entry)).second)
      return fail(i, "[" + KeyName({mode, style}) + "] stands twice");
  }
  if (table.empty()) return fail(lines.empty() ? 0 : lines.size() - 1, "no entries");
  return true;
}

std::vector<std::string> LoadSpeechLines() {
  std::vector<std::string> messages;
  AuthoredLineTable all;
  for (std::string_view file : kSpeechFiles) {
    const std::string path = GamePath(file);
    std::string bytes, why;
    AuthoredLineTable table;
    if (!plat::ReadRegularFile(path, kSpeechFileLimit, bytes, why) ||
        !ParseSpeechRows(bytes, table, why)) {
      messages.push_back(path + ": " + why);
      continue;
    }
    // std::map::merge leaves a key that is already in all untouched, so for a pair found in two
    // files the file earlier in kSpeechFiles wins.
    all.merge(table);
  }
  // The shared table is replaced whole, so no lines from an earlier load survive.
  Lines() = std::move(all);
  return messages;
}

std::vector<std::string> SpeechLines(int mode, int style,
                                     std::initializer_list<Placeholder> names) {
  std::vector<std::string> out;
  const auto found = Lines().find({mode, style});
  if (found == Lines().end()) return out;
  for (const AuthoredLine& l : found->second) out.push_back(FillPlaceholders(l.text, names));
  return out;
}

int SpeechRowShift(int firstLineWidth) {
  // For example, a width of 150 gives 0, 162 gives 2 and 170 gives 3.
  return std::clamp(firstLineWidth - kSpeechRowRoom, 0, kSpeechMaxShift);
}

int StrategistRowShift(std::string_view firstLine) {
  constexpr std::string_view kLongEnding = "足下には気を付けねばの";
  return firstLine.ends_with(kLongEnding) ? kSpeechMaxShift : 0;
}

int SpeechLineWidth(plat::TextRenderer& text, std::string_view line) {
  // A name is two or three characters, a ground one; the ideographs are all of one width.
  constexpr std::string_view kWidestName = "龍龍龍", kWidestGround = "龍";
  // Each name is measured as three ideographs and terrain as one, giving the widest the filled
  // line can be.
  const std::string name(kWidestName);
  const std::string filled = FillPlaceholders(
      line, {{"lord", name}, {"foe", name}, {"city", name}, {"terrain", std::string(kWidestGround)},
             {"castle", name}, {"skilled", name}, {"challenger", name}, {"challenged", name},
             {"author", name}, {"target", name}, {"player", name}});
  plat::TextStyle style;
  style.points = kSpeechTextSize;
  return text.Width(filled, style);
}

std::vector<std::string> CheckSpeechFiles(
    const std::vector<std::pair<std::string_view, std::string>>& files, plat::TextRenderer& text) {
  std::vector<std::string> faults;
  std::map<std::pair<int, int>, std::string_view> where;  // each entry's file
  for (const auto& [file, bytes] : files) {
    AuthoredLineTable table;
    std::string error;
    // A file that fails to parse yields one fault and no further checks, and all its modes are
    // then reported as missing below.
    if (!ParseSpeechRows(bytes, table, error)) {
      faults.push_back(std::string(file) + " " + error);
      continue;
    }
    CheckLayout(file, bytes, faults);
    CheckWidths(file, table, text, faults);
    CheckNames(file, table, faults);
    for (const auto& [key, lines] : table) {
      const SpeechModes* m = FindModes(key.first);
      if (!m)
        faults.push_back(std::string(file) + " [" + KeyName(key) + "]: no speech has mode " +
                         std::to_string(key.first));
      else if (m->file != file)
        faults.push_back(std::string(file) + " [" + KeyName(key) + "]: mode " +
                         std::to_string(key.first) + " belongs in " + std::string(m->file));
      // A pair found in two files is reported at the later file, which names the earlier one.
      if (!where.try_emplace(key, file).second)
        faults.push_back(std::string(file) + " [" + KeyName(key) + "] stands in " +
                         std::string(where[key]) + " too");
    }
  }
  // Each mode of each run needs an entry for every style bit set in its run's styles.
  for (const SpeechModes& m : kSpeechModes)
    for (int mode = m.first; mode <= m.last; ++mode)
      for (int s = 0; s <= 10; ++s)
        if ((m.styles & SpeechStyle(s)) && !where.count({mode, s}))
          faults.push_back(std::string(m.file) + " [" + KeyName({mode, s}) +
                           "] is missing: the battle speaks it");
  return faults;
}

}  // namespace velmora
