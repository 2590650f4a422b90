// The staff roll's credits we wrote (the names under the headings, the reference works and the
// closing credit under the maker's seal), kept as data in the game folder's text/ in the syntax
// of the generals' lines: "[entry correction]" and the line itself. The headings and the roll's
// empty places are its own layout and stay with the roll (screens/staff_roll.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/authored_lines.h"

namespace velmora {

inline constexpr std::string_view kStaffCreditsFile = "text\\staff_roll.txt";

// The places of the roll the file fills: the names answering the headings 16..48, the two
// reference works (title, then author) and, after the last pair, the closing credit.
inline constexpr int kFirstNameEntry = 17, kLastNameEntry = 49;
inline constexpr int kFirstReferenceEntry = 52, kLastReferenceEntry = 55;
inline constexpr int kClosingCreditEntry = 58;
bool IsCreditEntry(int entry);

// A line of the roll is drawn at size 25 and holds this many full-width characters (a half-width
// one counts half) before it runs off the faded map. The closing credit, at size 12 from x 222,
// reaches the screen's right edge after 45.
inline constexpr int kCreditWidthLimit = 16;
inline constexpr int kClosingCreditWidthLimit = 45;

struct StaffCredit {
  std::string text;
  std::uint8_t c = 0;  // the x correction: drawn at x = c + 284 - 16 * its characters
};

// Reads the credits from the game folder. False, with the file and the reason in `error`, when
// it is missing or damaged or lacks a line the roll shows. The roll is only the victory's
// dressing, so the game plays on: it keeps every credit the file gives for a place of the roll
// and leaves the others empty (all of them when the file cannot be read).
bool LoadStaffCredits(std::string& error);

// The credit for place `entry` of the roll, or nullptr when the file gave none.
const StaffCredit* FindStaffCredit(int entry);

// What the roll needs and the file lacks or gets wrong: every place filled once with one line,
// no other place, every line within its width, no placeholders, the closing credit uncorrected.
// One message a fault.
std::vector<std::string> CheckStaffCredits(const AuthoredLineTable& table);

}  // namespace velmora
