// The map as the player reads it: city markers and figures, the lords' flags, the date box, and
// the side panel with a lord's figures.
#pragma once

#include <string>

namespace velmora {

// The frames of the map and of the side panel's four boxes, into the background.
void MakeBase();
// The marker of city To1's owner at (PX, PY) of the background, with the city's name under it.
void PutToshi(int PX, int PY, int To1);
// The figures beside every city and the date box, into the work buffer.
void ToshiData();
// The city's name, light red while free generals stay there, dark red otherwise.
void ZaiyaToshiColor(int To1);
// The flags of the living lords at their capitals in Display(DNo); with Kun1 not 0 also the
// alliance marks of Kun1's allies.
void PutHata(int Kun1, int DNo);
// The alliance mark at SelKun's capital taken away, once an alliance of his has been broken.
void ClearDoumeiBata();
// The side panel figures of lord Kun1.
void KunshuData(int Kun1);
// The garrison line of the panel for lord Kun1.
void ToshiHeiHyouji(int Kun1);
// What the garrison line says: units per city, then the remainder over the cities; empty for a
// lord without cities.
std::string ToshiHeiText(int Kun1);
// The player's figures on the side panel: mc 1 restores the economy box from the background,
// nc 1 redraws the policies with gold, cost, control and development, gc 1 the troop dials with
// the totals, training and the garrison line.
void ResetData(int mc, int nc, int gc);

// The fixed labels of the side panel, into the background.
void MainString();

// Where the map's pictures sit on the tile sheet, shared by the map and its tests.
inline constexpr int kFlagMaskX = 0, kFlagMaskY = 64;
inline constexpr int kHeartX = 128, kHeartY = 88;          // an alliance with months to run
inline constexpr int kHeartEndingX = 152, kHeartEndingY = 88;  // its last three months
// Lord k's flag on the tile sheet.
void FlagPlace(int kun, int& x, int& y);
// Where lord k's flag stands on the map: beside the marker of his capital.
void FlagSpot(int kun, int& x, int& y);

// While the mouse is on a capital: the months left of each of its lord's alliances, over the
// allies' capitals, straight on the screen.
void DmonthHyouji();

}  // namespace velmora
