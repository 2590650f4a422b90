/*
 * Holds the speakers' lines read from the game folder's text file in one table keyed by (mode,
 * style), and fills their placeholders when a window asks. LoadAuthoredLines reads the file under
 * a size limit, ParseAuthoredLines checks every line as it builds a fresh table, and only a table
 * that parses whole replaces the one StyleLines serves. CheckAuthoredLines holds a parsed table
 * against kSpokenModes for what each window needs. PlaceholderEnd is the one rule of what a {name}
 * is, shared by the parser, the width count and the splitter that fills lines.
 */
#include "scenes/authored_lines.h"

#include <cstddef>
#include <string>

#include "platform/utf8.h"
#include "platform/whole_file.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/lists.h"

namespace velmora {
namespace {

// The file is a few dozen kilobytes even with every window written; a megabyte is room to spare
// and keeps a wrong file from being read whole.
constexpr std::size_t kLinesFileLimit = 1u << 20;

// A function-local static: empty until a load succeeds, so StyleLines finds nothing before that.
AuthoredLineTable& Lines() {
  static AuthoredLineTable table;
  return table;
}

// A name is lower-case letters, digits and "_": "lord2" for the second of two lords.
bool IsPlaceholderChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The end of the placeholder that opens at `open` (one past its "}"), or npos when none is
// well formed there.
std::size_t PlaceholderEnd(std::string_view line, std::size_t open) {
  // Traced: in "{lord}" from 0 the name runs to index 5, a "}", and 6 is returned; "{}", "{Lord}"
  // and a "{lord" cut off at the end all give npos.
  std::size_t i = open + 1;
  while (i < line.size() && IsPlaceholderChar(line[i])) ++i;
  if (i == open + 1 || i >= line.size() || line[i] != '}') return std::string_view::npos;
  return i + 1;
}

// Calls `each(name)` for every placeholder of a line; false at the first brace that opens none.
template <typename Each>
bool ForEachPlaceholder(std::string_view line, Each each) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A closing brace is only met here when no placeholder opened it, since each well-formed one
    // is skipped whole below.
    if (line[i] == '}') return false;
    if (line[i] != '{') continue;
    const std::size_t end = PlaceholderEnd(line, i);
    if (end == std::string_view::npos) return false;
    // The name lies between the braces: for "a{x}b", i is 1, end 4 and the name "x"; i then moves
    // to the "}" and the loop steps past it.
    each(line.substr(i + 1, end - i - 2));
    i = end - 1;
  }
  return true;
}

std::string_view TrimEnd(std::string_view s) {
  // A carriage return goes with the spaces, so a file with CRLF line ends parses as one with LF.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// "[17 3]": the window's mode (battle modes go below zero) and the speech style; "[94 2] quoted"
// marks words kept as the game has always said them.
bool ParseKey(std::string_view s, int highest, int& mode, int& style, bool& quoted) {
  std::size_t i = 1;
  auto spaces = [&] {
    while (i < s.size() && s[i] == ' ') ++i;
  };
  auto number = [&](int& out, bool sign) {
    bool negative = false;
    if (sign && i < s.size() && s[i] == '-') negative = true, ++i;
    const std::size_t first = i;
    long value = 0;
    // At most five digits are read and a sixth makes the number fail below, so the value always
    // fits an int.
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - first < 5)
      value = value * 10 + (s[i++] - '0');
    out = int(negative ? -value : value);
    return i > first && (i >= s.size() || s[i] < '0' || s[i] > '9');
  };
  spaces();
  if (!number(mode, true)) return false;
  const std::size_t gap = i;
  spaces();
  // The numbers need a space between them: "[173]" fails rather than read as mode 17, style 3.
  if (i == gap || !number(style, false)) return false;
  spaces();
  if (i >= s.size() || s[i] != ']' || style < 0 || style > highest) return false;
  constexpr std::string_view kQuoted = " quoted";
  const std::string_view rest = s.substr(i + 1);
  // Trailing spaces were trimmed already, so after "]" there is nothing or exactly " quoted"; "[17
  // 3]x" fails. Only the mode takes a sign: "[-5 2]" is mode -5, "[5 -2]" fails.
  quoted = rest == kQuoted;
  return rest.empty() || quoted;
}

std::string KeyName(std::pair<int, int> key) {
  return "[" + std::to_string(key.first) + " " + std::to_string(key.second) + "]";
}

const SpokenMode* FindSpokenMode(int mode) {
  for (const SpokenMode& m : kSpokenModes)
    if (m.mode == mode) return &m;
  return nullptr;
}

}  // namespace

// A bad byte decodes to the replacement mark; the mark written out as itself does not.
bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    // The three bytes compared are U+FFFD in UTF-8, so the mark written in the text passes while a
    // bad byte that decodes to it fails.
    if (plat::NextCodePoint(text, pos) == plat::kReplacementChar &&
        text.substr(start, pos - start) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

bool PlaceholdersWellFormed(std::string_view line) {
  return ForEachPlaceholder(line, [](std::string_view) {});
}

bool ParseAuthoredLines(std::string_view bytes, AuthoredLineTable& table, std::string& error,
                        int highestSecond) {
  // Cleared first, and again in fail, so a caller never sees old entries mixed with part of this
  // file. A leading UTF-8 byte order mark is dropped.
  table.clear();
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<AuthoredLine>* entry = nullptr;
  std::pair<int, int> entryKey;
  int entryLine = 0, fileLine = 0;
  bool entryQuoted = false;
  auto fail = [&](int line, const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why;
    table.clear();
    return false;
  };
  // An entry ends at a blank line, at the next key or at the end of the file.
  auto close = [&] {
    // False only when an entry is open with no lines; closing with none open is fine, so blank
    // lines and the end of the file may come at any time.
    const bool empty = entry && entry->empty();
    entry = nullptr;
    return !empty;
  };
  while (!bytes.empty()) {
    ++fileLine;
    const std::size_t end = bytes.find('\n');
    const std::string_view line = TrimEnd(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);

    if (!IsUtf8(line)) return fail(fileLine, "not UTF-8 text");
    // A comment line leaves the entry open, so comments may stand between its lines; a blank line
    // closes it, and an empty entry's error names the key's own line.
    if (line.empty() || line[0] == '#') {
      if (line.empty() && !close()) return fail(entryLine, KeyName(entryKey) + " has no lines");
      continue;
    }
    if (line[0] == '[') {
      if (!close()) return fail(entryLine, KeyName(entryKey) + " has no lines");
      int mode = 0, style = 0;
      // ParseKey sets entryQuoted for this key, and every line under it carries that mark.
      if (!ParseKey(line, highestSecond, mode, style, entryQuoted))
        return fail(fileLine, "\"" + std::string(line) +
                                  "\" is no key; a key is [mode style] with a style of 0 to " +
                                  std::to_string(highestSecond) + ", or [mode style] quoted");
      auto [it, fresh] = table.try_emplace({mode, style});
      if (!fresh) return fail(fileLine, KeyName(it->first) + " stands twice");
      entry = &it->second;
      entryKey = it->first;
      entryLine = fileLine;
      continue;
    }
    // Text after a blank line with no new key fails here too, since the blank line closed the
    // entry.
    if (!entry) return fail(fileLine, "a line under no key");
    if (entry->size() == std::size_t(kLinesPerEntry))
      return fail(fileLine, "more than " + std::to_string(kLinesPerEntry) + " lines under " +
                                KeyName(entryKey));
    if (!PlaceholdersWellFormed(line))
      return fail(fileLine,
                  "a brace that opens no {name} (a name is lower-case letters, digits and _)");
    entry->push_back({std::string(line), fileLine, entryQuoted});
  }
  if (!close()) return fail(entryLine, KeyName(entryKey) + " has no lines");
  // A file of only comments and blank lines fails here, at its last line.
  if (table.empty()) return fail(fileLine, "no entries");
  return true;
}

int LineHalfWidths(std::string_view line) {
  int width = 0;
  for (std::size_t pos = 0; pos < line.size();) {
    if (line[pos] == '{') {
      const std::size_t end = PlaceholderEnd(line, pos);
      if (end != std::string_view::npos) {
        // A placeholder counts as 2 × 3 = 6 half-widths whatever its name; a brace that opens none
        // is counted as its characters.
        width += 2 * kPlaceholderWidth;
        pos = end;
        continue;
      }
    }
    const char32_t c = plat::NextCodePoint(line, pos);
    // ASCII and the half-width katakana and punctuation take half a cell.
    width += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
  }
  return width;
}

std::vector<std::string> CheckAuthoredLines(const AuthoredLineTable& table) {
  std::vector<std::string> faults;
  // First every style each speaking window needs must have a key; then each entry of the table is
  // checked on its own.
  for (const SpokenMode& m : kSpokenModes)
    for (int s = m.firstStyle; s <= m.lastStyle; ++s)
      if (!table.count({m.mode, s}))
        faults.push_back(KeyName({m.mode, s}) + " is missing: the window speaks in that style");

  for (const auto& [key, lines] : table) {
    const SpokenMode* m = FindSpokenMode(key.first);
    if (!m) {
      faults.push_back(KeyName(key) + ": no window speaks mode " + std::to_string(key.first));
      // An unknown mode gives one fault and no further checks of that entry, as there is no row to
      // hold its lines against.
      continue;
    }
    if (key.second < m->firstStyle || key.second > m->lastStyle)
      faults.push_back(KeyName(key) + ": the window speaks styles " +
                       std::to_string(m->firstStyle) + " to " + std::to_string(m->lastStyle));
    if (lines.empty() || lines.size() > std::size_t(kLinesPerEntry))
      faults.push_back(KeyName(key) + " has " + std::to_string(lines.size()) + " lines");
    for (const AuthoredLine& l : lines) {
      const std::string where = "line " + std::to_string(l.fileLine) + " " + KeyName(key) + ": ";
      // Widths compare in half units: "{lord}です" measures 6 + 2 + 2 = 10 against 2 × 16 = 32.
      if (!l.quoted && LineHalfWidths(l.text) > 2 * kLineWidthLimit)
        faults.push_back(where + "\"" + l.text + "\" is wider than " +
                         std::to_string(kLineWidthLimit) + " full-width characters");
      ForEachPlaceholder(l.text, [&](std::string_view name) {
        for (std::string_view known : m->placeholders)
          if (!known.empty() && known == name) return;
        faults.push_back(where + "{" + std::string(name) + "} is no name this window fills");
      });
    }
  }
  return faults;
}

bool LoadAuthoredLines(std::string& error) {
  const std::string path = GamePath(kAuthoredLinesFile);
  std::string bytes, why;
  // Parsed into a local table so a failed load leaves the lines already held untouched; `why`
  // carries the read's or the parse's reason, prefixed with the path.
  AuthoredLineTable table;
  if (!plat::ReadRegularFile(path, kLinesFileLimit, bytes, why) ||
      !ParseAuthoredLines(bytes, table, why)) {
    error = path + ": " + why;
    return false;
  }
  Lines() = std::move(table);
  error.clear();
  return true;
}

std::vector<LinePiece> SplitPlaceholders(std::string_view line,
                                         std::initializer_list<Placeholder> names) {
  std::vector<LinePiece> pieces;
  std::size_t written = 0;  // the start of the written text not yet in a piece
  auto flush = [&](std::size_t upTo) {
    // Only non-empty runs of written text become pieces, so two placeholders side by side leave
    // nothing between them.
    if (upTo > written) pieces.push_back({std::string(line.substr(written, upTo - written)), {}});
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '{') continue;
    const std::size_t end = PlaceholderEnd(line, i);
    // A brace that opens no placeholder stays in the written text rather than failing.
    if (end == std::string_view::npos) continue;
    flush(i);
    const std::string_view name = line.substr(i + 1, end - i - 2);
    LinePiece piece{std::string(line.substr(i, end - i)), std::string(name)};
    for (const Placeholder& p : names)
      if (p.name == name) piece.text = p.value;
    pieces.push_back(std::move(piece));
    written = end;
    i = end - 1;
  }
  flush(line.size());
  return pieces;
}

std::string FillPlaceholders(std::string_view line, std::initializer_list<Placeholder> names) {
  std::string text;
  for (const LinePiece& piece : SplitPlaceholders(line, names)) text += piece.text;
  return text;
}

std::vector<std::string> PlaceholderNames(std::string_view line) {
  std::vector<std::string> found;
  for (LinePiece& piece : SplitPlaceholders(line))
    if (!piece.name.empty()) found.push_back(std::move(piece.name));
  return found;
}

std::vector<std::string> StyleLines(int mode, int style, std::initializer_list<Placeholder> names) {
  std::vector<std::string> out;
  const auto found = Lines().find({mode, style});
  // A missing key, or no load yet, gives an empty list rather than an error.
  if (found == Lines().end()) return out;
  for (const AuthoredLine& l : found->second) out.push_back(FillPlaceholders(l.text, names));
  return out;
}

void KyoudaiSerifu(int Bu1, std::vector<std::string>& lines) {
  // The scenario of the three sworn brothers: 劉備 (16) is the eldest, 関羽 (17) and 張飛 (18)
  // follow him, and greet a lord who already has him as no other recruit would.
  constexpr int kBrothersScenario = 60, kEldest = 16, kGuanYu = 17, kZhangFei = 18;
  // Any other scenario or general keeps the greeting the caller passed.
  if (F.ShinarioNo != kBrothersScenario || (Bu1 != kGuanYu && Bu1 != kZhangFei)) return;
  // The lord himself stands at position 1; the eldest counts only among his retainers.
  const bool eldestServes = FindKunBusho(F, F.NowKun, kEldest) >= 2;
  // The three lines replace the vector whole, whatever the data had given.
  if (Bu1 == kGuanYu)
    lines = eldestServes ? std::vector<std::string>{"なんと、長兄が居られるのか！",
                                                    "これに勝る喜びはござらぬ",
                                                    "関羽、直ちに参りまするぞ！"}
                         : std::vector<std::string>{"長兄の行方が分かり次第",
                                                    "出て行く事、お許し下さるか？",
                                                    "されば、お仕え申そう"};
  else
    lines = eldestServes ? std::vector<std::string>{"なに？玄徳兄者が居るだと！",
                                                    "こうしては居られぬ",
                                                    "すぐに行くゆえ、待っておれ！"}
                         : std::vector<std::string>{"玄徳兄者が見つかれば、", "直ちに出て行くぞ",
                                                    "それで良ければ、居てやるわい"};
}

}  // namespace velmora
