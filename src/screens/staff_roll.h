// The staff roll after a victory: pairs of lines rising and falling over the faded map, then the
// maker's seal and the closing credit, then back to the title.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// One line of the roll and its x correction: it is drawn at x = c + 284 - 16 * its characters.
struct RollEntry {
  std::string_view text;
  std::uint8_t c;
};
// Entries 12..57 (index 0 is entry 12): an even entry a heading, the odd one after it its name.
std::span<const RollEntry> StaffRollTable();
inline constexpr int kFirstRollEntry = 12, kLastRollEntry = 57;
int RollX(const RollEntry& entry);
inline constexpr std::string_view kClosingCredit = "製作・Velmora開発チーム";

// The staff-roll question's はい: the roll's clock starts.
void StartStaffRoll();
// One step of the roll: the tick of the `ending` timer.
void Ending_Timer();

}  // namespace velmora
