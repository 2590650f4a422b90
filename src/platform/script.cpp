/*
 * Reads the text of a headless run's script into ScriptCommand records, one for each line that has
 * words. Each verb's argument count and ranges are checked, and the first bad line stops the parse
 * with a "file:line: reason" message. Key commands get their codes from KeyCodeOfName.
 */
#include "platform/script.h"

#include <cctype>
#include <charconv>
#include <map>
#include <sstream>
#include <string_view>

#include "platform/input.h"
#include "platform/text_escape.h"

namespace plat {
namespace {

// A whole number that is the whole word, in the width of `value`.
template <typename T>
bool ParseInt(const std::string& word, T& value) {
  // from_chars accepts no leading space and no '+', and a value too big for T is an error. For
  // example, "12x" stops at 'x' and fails, while "-5" parses.
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

std::string Upper(std::string s) {
  // The cast to unsigned char keeps bytes above 127 a valid argument for toupper.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int KeyCodeOfName(const std::string& name) {
  // Names match in any case, so "esc" and "Esc" both give Escape.
  const std::string n = Upper(name);
  static const std::map<std::string, int> named = {
      {"ESC", key::Escape}, {"ESCAPE", key::Escape}, {"SPACE", key::Space},
      {"ENTER", key::Enter}, {"RETURN", key::Enter}, {"LEFT", key::Left},
      {"UP", key::Up},       {"RIGHT", key::Right},  {"DOWN", key::Down}};
  if (auto it = named.find(n); it != named.end()) return it->second;
  // A single letter or digit is its own code after upper-casing: "g" gives 'G', which is 71.
  if (n.size() == 1 && (std::isupper(static_cast<unsigned char>(n[0])) ||
                        std::isdigit(static_cast<unsigned char>(n[0]))))
    return n[0];
  // 0 is kept for an unknown name; the parser treats it as an error.
  return 0;
}

bool ParseScript(const std::string& text, const std::string& fileName,
                 std::vector<ScriptCommand>& commands, std::string& error) {
  using Verb = ScriptCommand::Verb;
  static const std::map<std::string, Verb> verbs = {
      {"click", Verb::Click},         {"rclick", Verb::RightClick},
      {"move", Verb::Move},           {"click-com", Verb::ClickCom},
      {"click-city", Verb::ClickCity}, {"key", Verb::Key},
      {"hold-space", Verb::HoldSpace}, {"advance", Verb::Advance},
      {"wait-input", Verb::WaitInput}, {"shot", Verb::Shot},
      {"dump", Verb::Dump},           {"set", Verb::Set},
      {"war-result", Verb::WarResult},
      {"quit", Verb::Quit}};

  // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of line 1.
  const std::string_view kMark = "\xEF\xBB\xBF";
  const bool marked = text.compare(0, kMark.size(), kMark) == 0;
  std::istringstream in(marked ? text.substr(kMark.size()) : text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A '#' anywhere cuts the rest of the line, so no word can contain one.
    if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Lines that are blank or hold only a comment still advance `number`.
    if (w.empty()) continue;

    // fail always returns false so that `return fail(...)` ends the parse. Commands parsed before
    // the bad line stay in `commands`.
    auto fail = [&](const std::string& why) {
      error = fileName + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    auto it = verbs.find(w[0]);
    // Words echoed in a message are escaped: a stray control byte must show, not act.
    if (it == verbs.end()) return fail("unknown command '" + EscapeControls(w[0]) + "'");
    ScriptCommand c;
    c.verb = it->second;
    c.line = number;
    const std::size_t args = w.size() - 1;

    switch (c.verb) {
      case Verb::Click: case Verb::RightClick: case Verb::Move:
        if (args != 2 || !ParseInt(w[1], c.a) || !ParseInt(w[2], c.b))
          return fail(w[0] + " needs two whole numbers X Y");
        break;
      case Verb::ClickCom: case Verb::ClickCity:
        if (args != 1 || !ParseInt(w[1], c.a)) return fail(w[0] + " needs one whole number");
        break;
      case Verb::Advance:
        // "advance 0" is allowed and gives a step of no time.
        if (args != 1 || !ParseInt(w[1], c.a) || c.a < 0)
          return fail("advance needs milliseconds, 0 or more");
        break;
      case Verb::WaitInput:
        // The default is set first; a given limit replaces it and must be above 0.
        c.a = 600000;  // ten minutes of game time before giving up
        if (args > 1 || (args == 1 && (!ParseInt(w[1], c.a) || c.a <= 0)))
          return fail("wait-input takes at most one limit in milliseconds");
        break;
      case Verb::Key:
        if (args < 1 || args > 3) return fail("key needs a key name, then shift and/or ctrl");
        c.a = KeyCodeOfName(w[1]);
        if (c.a == 0) return fail("unknown key '" + EscapeControls(w[1]) + "'");
        // Modifiers may come in either order and repeat: "key G shift shift" just sets shift.
        for (std::size_t i = 2; i < w.size(); ++i) {
          if (w[i] == "shift") c.shift = true;
          else if (w[i] == "ctrl") c.ctrl = true;
          else return fail("key modifiers are shift and ctrl, not '" + EscapeControls(w[i]) + "'");
        }
        break;
      case Verb::HoldSpace:
        if (args != 1 || (w[1] != "on" && w[1] != "off")) return fail("hold-space needs on or off");
        c.on = w[1] == "on";
        break;
      case Verb::Shot: case Verb::Dump:
        if (args != 1) return fail(w[0] + " needs one name");
        // A shot is named, not placed: it always lands in the shots folder.
        if (c.verb == Verb::Shot && w[1].find('/') != std::string::npos)
          return fail("a shot name cannot hold '/'");
        c.name = w[1];
        break;
      case Verb::Set:
        // Whether the field exists and the value fits it is the game's to say, when it runs.
        if (args != 2 || !ParseInt(w[2], c.value))
          return fail("set needs a field name and a whole number");
        c.name = w[1];
        break;
      case Verb::WarResult:
        if (args != 1 || !ParseInt(w[1], c.a) || c.a < 1 || c.a > 255)
          return fail("war-result needs a result code 1..255");
        break;
      case Verb::Quit:
        if (args != 0) return fail("quit takes nothing");
        break;
    }
    // Each command keeps its source line in c.line, which lets later messages name that line.
    commands.push_back(c);
  }
  return true;
}

}  // namespace plat
