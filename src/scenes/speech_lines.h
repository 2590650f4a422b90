// What the generals say in battle, kept as data in the game folder's speech/, one file per group
// of occasions: one entry a row, tab-separated, the speech mode (the occasion), the speaker's
// speech style, then one to three lines. Names are joined through the placeholders of the other
// lines ({lord}); the files are read once at the start.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "scenes/authored_lines.h"
#include "state/modes.h"

namespace velmora {

// ---- The files ----

inline constexpr std::string_view kOpeningSpeechFile = "speech\\openings.txt";
inline constexpr std::string_view kOrderSpeechFile = "speech\\orders.txt";
inline constexpr std::string_view kResultSpeechFile = "speech\\results.txt";
inline constexpr std::string_view kSpeechFiles[] = {kOpeningSpeechFile, kOrderSpeechFile,
                                                    kResultSpeechFile};

// A run of speech modes, the file that holds them, and the styles every mode of the run speaks
// in (none yet where firstStyle > lastStyle: the file may hold them, nothing asks for them).
struct SpeechModes {
  std::string_view file;
  int first, last;
  int firstStyle, lastStyle;
};
inline constexpr SpeechModes kSpeechModes[] = {
    // A commander keeps his course; he opens the battle (attacker, defender), greets the dawn
    // and the night; the duels and the other set speeches that follow.
    {kOpeningSpeechFile, kModeKeepCourse, kModeKeepCourse, 4, 10},
    {kOpeningSpeechFile, kModeOpeningAttacker, kModeNightfall, 4, 10},
    {kOpeningSpeechFile, kModeNightfall + 1, kModeSetSpeechLast, 1, 0},
    // A commander gives an order (600 + each order code there is).
    {kOrderSpeechFile, kModeOrderLineBase + 1, kModeOrderLineBase + 15, 4, 10},
    {kOrderSpeechFile, kModeOrderLineBase + 21, kModeOrderLineBase + 23, 4, 10},
    {kOrderSpeechFile, kModeOrderLineBase + 31, kModeOrderLineBase + 32, 4, 10},
    {kOrderSpeechFile, kModeOrderLineBase + 41, kModeOrderLineBase + 43, 4, 10},
    {kOrderSpeechFile, kModeOrderLineBase + 51, kModeOrderLineBase + 57, 4, 10},
    {kOrderSpeechFile, kModeOrderLineBase + 61, kModeOrderLineBase + 62, 4, 10},
    // An order's or an event's effect on a unit.
    {kOrderSpeechFile, kModeEffectFirst, kModeEffectLast, 4, 10},
    // The loser's words after a war (313 has no result that leads to it), the winner's, a
    // general taken prisoner (every style: a civil officer may be taken in a city), the captor.
    {kResultSpeechFile, kModeLoserLineBase + 1, kModeLoserLineBase + 12, 4, 10},
    {kResultSpeechFile, kModeLoserLineBase + 14, kModeLoserLineBase + 14, 4, 10},
    {kResultSpeechFile, kModeWinnerLineBase + 1, kModeWinnerLineBase + 12, 4, 10},
    {kResultSpeechFile, kModeTakenPrisoner, kModeTakenPrisoner, 1, 10},
    {kResultSpeechFile, kModeCaptorLine, kModeCaptorLineLast, 4, 10},
};

// The names a line may hold: the speaker's lord, the lord he fights, the city fought for, and
// the ground the speaker's army stands on.
inline constexpr std::string_view kSpeechNames[] = {"lord", "foe", "city", "terrain"};

// Reads every file from the game folder. A file that is missing or damaged is named, with the
// reason, in the messages returned; its occasions show the speaker's face without words, and
// the other files speak as ever.
std::vector<std::string> LoadSpeechLines();

// The lines of `mode` for speech style `style` (0 for an empty slot), placeholders filled; empty
// when the files have none for them.
std::vector<std::string> SpeechLines(int mode, int style,
                                     std::initializer_list<Placeholder> names = {});

// ---- Where the lines stand on the speech window ----

// A row runs from its start (x 140, or 28 for the defender) to the inner edge of the plate, 160
// pixels on; a long first line moves every row up to 3 pixels to the left so that it fits.
inline constexpr int kSpeechTextSize = 11;
inline constexpr int kSpeechRowRoom = 160;
inline constexpr int kSpeechMaxShift = 3;
int SpeechRowShift(int firstLineWidth);

// The width in pixels of a line as written, each name counted as its widest.
int SpeechLineWidth(plat::TextRenderer& text, std::string_view line);

// ---- The files' check ----

// Reads one file's text into `table`. False on a damaged file, with `error` naming the line.
bool ParseSpeechRows(std::string_view bytes, AuthoredLineTable& table, std::string& error);

// What the game needs and the files lack or get wrong, given each file's name and text: every
// file readable, each occasion headed by a comment and its rows together, each mode in its own
// file and in every style it speaks, every line within its row at size 11 and naming only names
// the window fills. One message a fault.
std::vector<std::string> CheckSpeechFiles(
    const std::vector<std::pair<std::string_view, std::string>>& files, plat::TextRenderer& text);

}  // namespace velmora
