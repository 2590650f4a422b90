// The staff roll after a victory: pairs of lines rising and falling over the faded map, then the
// maker's seal and the closing credit, then back to the title.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

// One line of the roll and its x correction: it is drawn at x = c + 284 - 16 * its characters.
struct RollEntry {
  std::string_view text;
  std::uint8_t c;
};
inline constexpr int kFirstRollEntry = 12, kLastRollEntry = 57;
// Entry `entry` of the roll: a heading or empty place of its own layout, or the credit written
// for that place. Its text lives until the credits are read again.
RollEntry RollAt(int entry);
// Entries 12..57 (index 0 is entry 12): an even entry a heading, the odd one after it its name.
std::vector<RollEntry> StaffRollTable();
int RollX(const RollEntry& entry);

// The staff-roll question's はい: the roll's clock starts.
void StartStaffRoll();
// One step of the roll: the tick of the `ending` timer.
void Ending_Timer();

}  // namespace velmora
