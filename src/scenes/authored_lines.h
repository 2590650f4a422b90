// The lines we wrote for the game's speakers (a recruit's greeting, a scheme volunteer's offer,
// ...), kept as data in the game folder's text/ and read once at the program's start. A line
// names people and places through placeholders in braces, filled when it is shown.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A placeholder's name as written in the data ("lord" for "{lord}") and the text it stands for.
struct Placeholder {
  std::string_view name;
  std::string value;
};

// Reads the lines from the game folder. False, with the reason in `error`, when the file is
// missing or damaged; the game then cannot speak and stops before the title.
bool LoadAuthoredLines(std::string& error);

// The lines of window `mode` for speech style `style` (1..10), placeholders filled; empty when
// the data has none for them.
std::vector<std::string> StyleLines(int mode, int style,
                                    std::initializer_list<Placeholder> names = {});

// The sworn brothers' greeting: when general Bu1, just recruited by NowKun, is one of the
// brothers of the scenario that has them, his greeting `lines` give way to theirs.
void KyoudaiSerifu(int Bu1, std::vector<std::string>& lines);

}  // namespace velmora
