// The epilogues typed over the dimmed map when the campaign ends in victory or defeat, and the
// question that follows each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The seven victory lines, chosen by the player's lord's own general.
std::vector<std::string> VictoryLines();
// The three defeat lines; with one lord left (the conqueror, `KouKun`) the land is his.
std::vector<std::string> DefeatLines();
// What the typing shows at its step k (2, 4, ..): the first k characters, the whole line beyond.
std::string TypedPrefix(std::string_view line, int k);
// The number of characters of a line, as the typing counts them (one for every code point).
int LineCharacters(std::string_view line);

// The grid that dims the map before an epilogue or its changed question, on `Display(1)` or
// the screen.
void EpilogueGrid(bool onScreen);
// The questions' one line.
inline constexpr const char* kStaffRollQuestion = "スタッフロールを見ますか？";
inline constexpr const char* kTitleQuestion = "タイトル画面に戻りますか？";

}  // namespace velmora
