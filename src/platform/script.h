// The input script of a headless run: one command a line, '#' starts a comment.
//   click X Y | rclick X Y | move X Y      (coordinates on the screen picture)
//   click-com N | click-city N             (the centre of a command rectangle or a city's marker)
//   key NAME [shift] [ctrl]                (ESC, G, SPACE, ENTER, a letter or a digit)
//   hold-space on|off | advance MS | wait-input [MS] | shot NAME | dump FILE | quit
//   set FIELD VALUE                        (one field of the game state, as the dump names it)
//   war-result CODE                        (the next war decided with CODE when the attacker arrives)
#pragma once

#include <string>
#include <vector>

namespace plat {

struct ScriptCommand {
  enum class Verb { Click, RightClick, Move, ClickCom, ClickCity, Key, HoldSpace, Advance,
                    WaitInput, Shot, Dump, Set, WarResult, Quit };
  Verb verb = Verb::Quit;
  int line = 0;
  int a = 0, b = 0;          // coordinates, a number, a key code, milliseconds
  long long value = 0;       // the value a set writes
  bool shift = false, ctrl = false, on = false;
  std::string name;          // shot name, dump file, or the field a set writes
};

// Parses a whole script. On the first bad line returns false with `error` naming the line.
bool ParseScript(const std::string& text, const std::string& fileName,
                 std::vector<ScriptCommand>& commands, std::string& error);

// The key code of a key name in a script, or 0 when the name is unknown.
int KeyCodeOfName(const std::string& name);

}  // namespace plat
