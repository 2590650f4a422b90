// The three save slots: a text file of numbers, one a line, with 40 check totals over them.
// Reading stages everything (the general data of the save's scenario, the city names, every
// saved value) in a copy of the state and checks it whole; the game state is replaced only when
// every check has passed, so a damaged, edited or cut-short file leaves the game as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/form1.h"

namespace velmora {

inline constexpr int kSaveSlots = 3;

// "dat2\Data0.dat" .. "dat2\Data2.dat", among the player's files (state/save_folder.h).
std::string SaveFilePath(int slot);

// The date is written disguised, so that a glance at the file does not show it: the year times a
// factor, the month plus an offset. Both stay within 0..255 up to year 85, past the time limit.
inline constexpr int kYearFactor = 3;
inline constexpr int kMonthOffset = 13;

// ---- Saving ----
// GoukeichiSave (the check totals): T(1..40) of `form`, summed in 64 bits; entry 0 unused.
std::array<std::int64_t, 41> GoukeichiSave(const Form1& form);
// The text of a save of `form`: every saved value in the file's order, its totals in place.
std::string SaveText(const Form1& form);
// Writes slot `slot` through a temporary file and a rename: on any error the old file stays
// whole and false is returned.
bool WriteSave(int slot, const Form1& form);

// ---- Loading ----
enum class LoadResult {
  Loaded,
  NoGeneralData,  // the slot or its scenario's general data cannot be read: the read error
  Damaged,        // a value cannot be read, is out of range, or a total disagrees
};

// Reads slot `slot` into `staged`, which starts as a copy of the running game: the general data
// of the save's scenario, the city names and every saved value, checked. `error` says why not.
LoadResult StageSave(int slot, Form1& staged, std::string& error);
// GoukeichiCheck (the check of the totals): the saved values of a save's text into `staged`,
// checked by the totals and the ranges the game relies on; `staged` is unspecified on failure.
bool GoukeichiCheck(std::string_view text, Form1& staged, std::string& error);
// The scenario code a save's text starts with: 10, 60, 70 or 90, or 10 for a file that carries
// none (a first value of 0..9). False for any other first value, or no value at all.
bool SaveScenario(std::string_view text, i32& shinarioNo);

// ---- The slot summaries of the title and the options window ----
struct SlotSummary {
  u8 nen = 0, tsuki = 0, kun = 0;
  ArrayTo<i16, kKunLast> kunBu{};
};
// Reads the summary of a save's text: the year, month, the player's lord and every lord's
// general. False, `summary` unspecified, when the text does not reach them or they are out of
// range (lord 1..15, general 0..203, month 1..12).
bool ParseSlotSummary(std::string_view text, SlotSummary& summary);
// Reads slot `s`'s summary into SlotNen, SlotTsuki, SlotKun and SlotKunBu of F, whole or not at
// all: a missing or damaged file leaves the slot as it was.
void SearchSaveFile(int s);

// The lords' personalities, which the save does not carry: the fixed table of the opening.
void SetKunSeikaku(Form1& form);

}  // namespace velmora
