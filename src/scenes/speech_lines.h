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
inline constexpr std::string_view kSkillSpeechFile = "speech\\skills_duels.txt";
inline constexpr std::string_view kNightSpeechFile = "speech\\night.txt";
inline constexpr std::string_view kPrisonerSpeechFile = "speech\\prisoners_relief.txt";
inline constexpr std::string_view kResultSpeechFile = "speech\\results.txt";
inline constexpr std::string_view kStrategistSpeechFile = "speech\\strategists.txt";
inline constexpr std::string_view kSpeechFiles[] = {
    kOpeningSpeechFile, kOrderSpeechFile,  kSkillSpeechFile,     kNightSpeechFile,
    kPrisonerSpeechFile, kResultSpeechFile, kStrategistSpeechFile};

// ---- Who speaks: the styles of the generals who may hold the speaking slot ----

// A set of speech styles, bit s for style s (0 for an empty slot).
constexpr unsigned SpeechStyles(int first, int last) {
  unsigned set = 0;
  for (int s = first; s <= last; ++s) set |= 1u << s;
  return set;
}
constexpr unsigned SpeechStyle(int s) { return 1u << s; }
// The styles the roster gives the generals who may hold each slot (a data check holds the roster
// to them): a commander, wing leader, castle lord or relief leader is a lord, 将帥 or 将軍; a
// strategist a 将帥 or 軍師; an officer a 将軍 or 武官. Anyone at all may be taken prisoner.
inline constexpr unsigned kCommanderStyles = SpeechStyles(4, 10);
inline constexpr unsigned kStrategistStyles =
    SpeechStyle(4) | SpeechStyle(7) | SpeechStyle(8) | SpeechStyle(9) | SpeechStyle(10);
inline constexpr unsigned kOfficerStyles =
    SpeechStyle(5) | SpeechStyle(6) | SpeechStyle(8) | SpeechStyle(9) | SpeechStyle(10);
inline constexpr unsigned kEveryStyle = SpeechStyles(1, 10);
// A line for nobody, where the speaking slot may be empty (a city with no castle lord).
inline constexpr unsigned kEmptySlot = SpeechStyle(0);
inline constexpr unsigned kNobody = 0;  // no occasion calls these modes yet

// A run of speech modes, the file that holds them, the styles every mode of the run speaks in,
// and the names (beyond the speaker's lord, his foe, the city and the ground) its lines may hold,
// between spaces.
struct SpeechModes {
  std::string_view file;
  int first, last;
  unsigned styles;
  std::string_view names = {};
};
inline constexpr SpeechModes kSpeechModes[] = {
    // A commander keeps his course; he opens the battle (attacker, defender), greets the dawn
    // and the night.
    {kOpeningSpeechFile, kModeKeepCourse, kModeKeepCourse, kCommanderStyles},
    {kOpeningSpeechFile, kModeOpeningAttacker, kModeDawn, kCommanderStyles},
    {kOpeningSpeechFile, kModeNightfall, kModeNightfall, kCommanderStyles, "player"},
    // A commander gives an order (600 + each order code there is).
    {kOrderSpeechFile, kModeOrderLineBase + 1, kModeOrderLineBase + 15, kCommanderStyles},
    {kOrderSpeechFile, kModeOrderLineBase + 21, kModeOrderLineBase + 23, kCommanderStyles},
    {kOrderSpeechFile, kModeOrderLineBase + 31, kModeOrderLineBase + 32, kCommanderStyles},
    {kOrderSpeechFile, kModeOrderLineBase + 41, kModeOrderLineBase + 43, kCommanderStyles},
    {kOrderSpeechFile, kModeOrderLineBase + 51, kModeOrderLineBase + 57, kCommanderStyles},
    {kOrderSpeechFile, kModeOrderLineBase + 61, kModeOrderLineBase + 62, kCommanderStyles},
    // An order's or an event's effect on a unit.
    {kOrderSpeechFile, kModeEffectFirst, kModeEffectLast, kCommanderStyles},
    // A leading general uses his special skill, and the general it strikes answers.
    {kSkillSpeechFile, kModeSkillLineBase + 1, kModeSkillLineBase + 6, kCommanderStyles,
     "skilled"},
    {kSkillSpeechFile, kModeSkillVictimBase + 1, kModeSkillVictimBase + 6, kCommanderStyles,
     "skilled"},
    // A duel between two officers, and their commanders after it (513..516); the rounds, by
    // the balance of the fight.
    {kSkillSpeechFile, kModeDuelFirst, kModeDuelFirst + 7, kOfficerStyles,
     "challenger challenged"},
    {kSkillSpeechFile, kModeDuelFirst + 8, kModeDuelFirst + 8, kCommanderStyles,
     "challenger challenged"},
    // The loser's commander speaks once the loser has left his slot: no names for him.
    {kSkillSpeechFile, kModeDuelFirst + 9, kModeDuelFirst + 10, kCommanderStyles},
    {kSkillSpeechFile, kModeDuelLast, kModeDuelLast, kCommanderStyles, "challenger challenged"},
    {kSkillSpeechFile, kModeDuelRoundBase + 1, kModeDuelRoundBase + 9, kOfficerStyles,
     "challenger challenged"},
    // The night: the player's commander announces his plan, the enemy's his.
    {kNightSpeechFile, kModeNightPlanBase + 1, kModeNightPlanBase + 4, kCommanderStyles,
     "player"},
    {kNightSpeechFile, kModeEnemyNightPlanBase + 1, kModeEnemyNightPlanBase + 4,
     kCommanderStyles},
    // A general taken prisoner (every style: a civil officer may be taken in a city), the
    // captor; an officer's solo attack; a relief force and the commander it helps.
    {kPrisonerSpeechFile, kModeTakenPrisoner, kModeTakenPrisoner, kEveryStyle},
    {kPrisonerSpeechFile, kModeCaptorLine, kModeCaptorLineLast, kCommanderStyles},
    {kPrisonerSpeechFile, kModeSoloAttack, kModeSoloAttack, kOfficerStyles},
    {kPrisonerSpeechFile, kModeReliefArrives, kModeReliefFarewell, kCommanderStyles},
    // The loser's words after a war (313 has no result that leads to it), the winner's.
    {kResultSpeechFile, kModeLoserLineBase + 1, kModeLoserLineBase + 12, kCommanderStyles},
    {kResultSpeechFile, kModeLoserLineBase + 14, kModeLoserLineBase + 14, kCommanderStyles},
    {kResultSpeechFile, kModeWinnerLineBase + 1, kModeWinnerLineBase + 12, kCommanderStyles},
    // The siege: the attacker opens it; the castle lord answers, alone (843) or awaiting relief
    // (842), or nobody holds the castle; the relief arrives, is greeted, is met; the attacker's
    // daily course and the call to surrender, refused or accepted (844, 848 and 849 have no
    // occasion).
    {kResultSpeechFile, 841, 841, kCommanderStyles, "castle"},
    {kResultSpeechFile, 842, 843, kCommanderStyles | kEmptySlot, "castle"},
    {kResultSpeechFile, 845, 845, kCommanderStyles, "castle"},
    {kResultSpeechFile, 846, 846, kCommanderStyles | kEmptySlot, "castle"},
    {kResultSpeechFile, 847, 847, kCommanderStyles, "castle"},
    {kResultSpeechFile, 850, 854, kCommanderStyles, "castle"},
    {kResultSpeechFile, 855, 856, kCommanderStyles | kEmptySlot, "castle"},
    {kResultSpeechFile, 857, 857, kCommanderStyles, "castle"},
    // The strategist proposes each plan our strategists know (7 and 12 are nobody's); those with
    // a target name its commander.
    {kStrategistSpeechFile, 901, 901, kStrategistStyles, "player target"},
    {kStrategistSpeechFile, 902, 903, kStrategistStyles, "player"},
    {kStrategistSpeechFile, 904, 904, kStrategistStyles, "player target"},
    {kStrategistSpeechFile, 905, 906, kStrategistStyles, "player"},
    {kStrategistSpeechFile, 908, 911, kStrategistStyles, "player"},
    {kStrategistSpeechFile, 913, 914, kStrategistStyles, "player target"},
    {kStrategistSpeechFile, 915, 918, kStrategistStyles, "player"},
    {kStrategistSpeechFile, 919, 919, kStrategistStyles, "player target"},
    // The victim of a plan carried out (the captures and the desertion have their sequences).
    {kStrategistSpeechFile, 921, 921, kCommanderStyles, "author target"},
    {kStrategistSpeechFile, 922, 923, kCommanderStyles, "author"},
    {kStrategistSpeechFile, 924, 924, kCommanderStyles, "author target"},
    {kStrategistSpeechFile, 925, 926, kCommanderStyles, "author"},
    {kStrategistSpeechFile, 928, 931, kCommanderStyles, "author"},
    {kStrategistSpeechFile, 935, 938, kCommanderStyles, "author"},
    // The capture (951..955) and the desertion (956..961) as the strategist tells them.
    {kStrategistSpeechFile, 951, 959, kStrategistStyles, "author target"},
    {kStrategistSpeechFile, 961, 961, kStrategistStyles, "author target"},
    // A plan dropped, seen through (by the other side's strategist), foiled, carried out, in
    // preparation, adopted.
    {kStrategistSpeechFile, kModePlanDropped, kModePlanDropped, kStrategistStyles},
    {kStrategistSpeechFile, kModePlanSeenThrough, kModePlanSeenThrough, kStrategistStyles,
     "author"},
    {kStrategistSpeechFile, kModePlanFoiled, kModePlanCarriedOut, kStrategistStyles},
    {kStrategistSpeechFile, kModePlanInProgress, kModePlanAdopted, kStrategistStyles},
};

// The names a line may hold in every mode: the speaker's lord, the lord he fights, the city
// fought for, and the ground the speaker's army stands on.
inline constexpr std::string_view kSpeechNames[] = {"lord", "foe", "city", "terrain"};
// The names only some occasions fill: the castle lord, the skilled general, the duellists, the
// plan's author and target, the player's lord.
inline constexpr std::string_view kOccasionNames[] = {
    "castle", "skilled", "challenger", "challenged", "author", "target", "player"};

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
// The strategist's window (modes 900..999) moves its rows for one line alone: the long one that
// ends "足下には気を付けねばの" takes them 3 pixels to the left; every other keeps its place.
int StrategistRowShift(std::string_view firstLine);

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
