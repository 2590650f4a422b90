// The screens' records, family by family, for the table that joins them (screen_table.cpp), and
// the few actions several families share.
#pragma once

#include <span>

#include "platform/surface.h"
#include "screens/screen.h"

namespace velmora {

std::span<const Screen> TitleScreens();
std::span<const Screen> LordChoiceScreens();
std::span<const Screen> MapScreens();
std::span<const Screen> MapCommandScreens();
std::span<const Screen> CityListScreens();
std::span<const Screen> ProposalScreens();
std::span<const Screen> MonthNoticeScreens();
std::span<const Screen> WarWindowScreens();
std::span<const Screen> AftermathScreens();
std::span<const Screen> BattleScreens();
std::span<const Screen> OptionScreens();
std::span<const Screen> EndingScreens();
std::span<const Screen> RivalOfferScreens();
std::span<const Screen> RivalProposalScreens();

// The cancel that closes a window opened from the map: back to the command phase.
void BackToMap();
// The map's hover: the owner of the city under the mouse, or the player's own flags.
void MapHover(int X, int Y);
// Shows the map from the work buffer again, taking away what a hover drew on the screen.
void CopyMapToScreen();
// The frame around the row of a list or window under the mouse.
inline constexpr plat::Pixel kRowHighlight = plat::Rgb(255, 184, 143);

}  // namespace velmora
