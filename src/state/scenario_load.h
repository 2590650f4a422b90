// Reading the scenario: the number files of dat/ and dat2/, the terrain of the battlefields and
// the name texts. Every reader checks what it reads before it changes the game, and on any fault
// returns false with a message that names the file and what is wrong with it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/form1.h"

namespace velmora {

// The 18 scenario values of every general, as the general data file gives them. A load reads the
// file into a copy of its own first, so that a damaged file leaves the running game untouched.
struct BushoData {
  ArrayTo<i32, kBushoLast> BuMibun{};
  ArrayTo<i16, kBushoLast> BuGunshi{}, BuShogun{}, BuSeisai{}, BuBuyuu{}, BuJintoku{};
  ArrayTo<u8, kBushoLast> BuShusshin{}, BuChichi{};
  ArrayTo<i16, kBushoLast> BuFumanGen{};
  ArrayTo<u8, kBushoLast> BuKuchou{}, BuSekkyoku{}, BuYobi{}, BuSenpou{}, BuHeishu{}, BuTokugi{};
  ArrayTo<i16, kBushoLast> BuToujou{};
  ArrayTo<u8, kBushoLast> BuTousou{}, BuKousaku{};
};

// The general data file of a scenario code, as the game names it: "dat2\BS1.dat" for 10 (and any
// code up to 10), "dat2\BS" + code \ 10 + ".dat" above.
std::string BushoDataFile(i32 shinarioNo);

// Reads 203 x 18 values from the general data file `relative` ("dat2\BS1.dat") into `data`.
// A missing or short file, a token that is no number, or a value outside its field's width or
// range fails; `data` is then unspecified and the game is unchanged.
bool BushoDataYomikomi(const std::string& relative, BushoData& data, std::string& error);
// The same on the text of a general file already in memory; `error` names no file.
bool ParseBushoData(std::string_view text, BushoData& data, std::string& error);
// Puts the values read into the generals' scenario fields of `form` (a load's staged copy, or F).
void SetBushoData(const BushoData& data, Form1& form = F);
// The rules between the values that a new game relies on: the general of every lord in the game
// (F.KunBu, as ShokiKunshu sets it) has a lord's status, and each general that ShokiBusho places
// by his father, year and home city finds room in that list. False with the reason otherwise.
bool CheckOpeningGenerals(const BushoData& data, std::string& error);

// The whole scenario of a new game, in the game's order: the generals ("BS1.dat"), ZI, SG, NS,
// YS2, YS1, ST, the terrain of every city, SK, KR, the message speeds, the readings and the names.
bool LoadShokiData(std::string& error);

// Fills the terrain pool of city To1 afresh from the table built into the game.
void ChikeiYomikomi(int To1);

// TEXT resource `number` (101..103, "dat\text101.txt"): UTF-16 with a byte-order mark, one entry
// a line, CR LF between lines, the first line holding the mark alone. Gives `count` + 1 entries
// in UTF-8: entry 0 empty, entry k the k-th line; lines past `count` are ignored. Fails, naming
// the file, when it is missing, not a regular file of a text's size, not UTF-16 with the mark, or
// short of `count` lines (a file cut short, or written with LF alone, would leave names empty).
bool ReadTextResource(int number, std::size_t count, std::vector<std::string>& entries,
                      std::string& error);
// The same on the bytes of a text already in memory; `error` says what is wrong without a name.
bool ParseTextResource(std::string_view bytes, std::size_t count,
                       std::vector<std::string>& entries, std::string& error);

// The city names: TEXT 103 for scenario 90, TEXT 102 for every other.
bool ToshiMeiYomikomi(std::string& error);

// "MS.dat": the two message speeds, 0..9, and the pauses they give. A missing or short file keeps
// the speeds already held, so a preferences file cut short by a crash never stops the game.
void MsgSpeedYomikomi();
// Writes the two speeds to "MS.dat" through a temporary file and a rename; false on any error,
// the old file then kept.
bool WriteMsgSpeeds();
// The pauses after a message, from the two message speeds (kept inside 0..9).
void WaitTimeSettei();

}  // namespace velmora
