// The lines we wrote for the game's speakers (a recruit's greeting, a scheme volunteer's offer,
// ...), kept as data in the game folder's text/ and read once at the program's start. A line
// names people and places through placeholders in braces, filled when it is shown.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/modes.h"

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
// the data has none for them. A placeholder without a value among `names` stays as written.
std::vector<std::string> StyleLines(int mode, int style,
                                    std::initializer_list<Placeholder> names = {});

// One piece of a line: written text, or a placeholder (`name` set) with its value when one was
// given among the names (else the placeholder as written). A screen that colours names inside a
// line draws it piece by piece and picks each placeholder's colour by its name.
struct LinePiece {
  std::string text;
  std::string name;  // "lord" for "{lord}"; empty for written text
};
std::vector<LinePiece> SplitPlaceholders(std::string_view line,
                                         std::initializer_list<Placeholder> names = {});

// The line with each placeholder given among `names` replaced by its value; the others stay as
// written rather than vanish or break the line.
std::string FillPlaceholders(std::string_view line, std::initializer_list<Placeholder> names);

// The sworn brothers' greeting: when general Bu1, just recruited by NowKun, is one of the
// brothers of the scenario that has them, his greeting `lines` give way to theirs.
void KyoudaiSerifu(int Bu1, std::vector<std::string>& lines);

// ---- The file and its check ----

// The file in the game folder, as the game names its files.
inline constexpr std::string_view kAuthoredLinesFile = "text\\lines.txt";

// The window (mode) that speaks, the speech styles it needs, and the names its caller fills.
// Each window that speaks by style has its row; a window added to the game adds one here, and the
// data check then asks the file for its lines.
struct SpokenMode {
  std::int16_t mode;
  int firstStyle, lastStyle;
  std::array<std::string_view, 3> placeholders;  // unused places are empty
};
inline constexpr SpokenMode kSpokenModes[] = {
    // The lord he now serves.
    {kModeRecruitGreeting, 1, 10, {"lord"}},
    // The city the scheme is aimed at and its lord.
    {kModeSchemeVolunteer, 1, 10, {"city", "lord"}},
    // The lord the son now serves and his father.
    {kModeComingOfAge, 1, 10, {"lord", "father"}},
    // The lord the general leaves, or protests to with his death.
    {kModeOwnGeneralLeaves, 1, 10, {"lord"}},
    {kModeOwnGeneralDies, 1, 10, {"lord"}},
    // The lord who sends the envoy, the player he offers the alliance to, and the gift.
    {kModeRivalAllianceOffer, 1, 10, {"lord", "you", "gold"}},
    // The acting lord's notice before his call to arms: one line, whatever the speaker.
    {kModeCallToArmsNotice, 0, 0, {"lord"}},
    // The call to arms against the traitor, spoken to the player.
    {kModeCallToArms, 1, 10, {"lord", "you"}},
    // A general asks leave to go to his sick mother or his eldest brother ("老母" or "長兄") in
    // the city another lord holds.
    {kModeGeneralLeaves, 1, 10, {"kin", "city"}},
    // An assassinated general's last words to the lord he served.
    {kModeGeneralAssassinated, 1, 10, {"lord"}},
    // A prisoner before the lord who captured him: his greeting, his answer to employment,
    // release and beheading, and his refusal to serve.
    {kModePrisonerFate, 1, 10, {"lord"}},
    {kModePrisonerEmployed, 1, 10, {"lord"}},
    {kModePrisonerFreed, 1, 10, {"lord"}},
    {kModePrisonerExecuted, 1, 10, {"lord"}},
    {kModePrisonerRefuses, 1, 10, {"lord"}},
};

// A line takes at most this many full-width characters (a half-width one counts as half): the
// speech rows of the windows hold no more. A placeholder counts as the longest name it can hold.
// Words the game has always said (an entry marked "quoted") stand as they are, whatever their
// width: the face window's rows run on a character past the limit and still hold them.
inline constexpr int kLineWidthLimit = 16;
inline constexpr int kPlaceholderWidth = 3;
inline constexpr int kLinesPerEntry = 3;

// One line as written, with the line of the file it stands on.
struct AuthoredLine {
  std::string text;
  int fileLine = 0;
  bool quoted = false;  // its entry is marked "quoted": kept word for word, not held to the width
};
// The file's entries by (mode, style).
using AuthoredLineTable = std::map<std::pair<int, int>, std::vector<AuthoredLine>>;

// Reads the file's text. False on a damaged file, with `error` naming the line and the fault.
// The second number of a key runs 0..`highestSecond` (the speech styles, or an outcome's variant).
bool ParseAuthoredLines(std::string_view bytes, AuthoredLineTable& table, std::string& error,
                        int highestSecond = 10);

// Whether every byte of the text belongs to a well-formed UTF-8 character.
bool IsUtf8(std::string_view text);
// Whether every brace of the line opens or closes a well-formed {name}.
bool PlaceholdersWellFormed(std::string_view line);

// The names a line holds, in order, as written ("lord" for "{lord}").
std::vector<std::string> PlaceholderNames(std::string_view line);

// The width of a line in half-width units, a placeholder counted as its longest name.
int LineHalfWidths(std::string_view line);

// What the game needs and the file lacks or gets wrong: every speaking window's styles present,
// every line within the width (quoted ones aside), every placeholder one its window fills. One
// message a fault.
std::vector<std::string> CheckAuthoredLines(const AuthoredLineTable& table);

}  // namespace velmora
