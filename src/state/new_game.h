// Setting up a new campaign: the opening of the standard scenario, the same at the start of the
// program and at every new game after it.
#pragma once

#include <string>

namespace velmora {

// The whole set-up, in the game's order: ShokiHensuu, ShokiKunshu, ShokiToshi, ShokiZahyou,
// LoadShokiData, ShokiBusho, Rinsetsukoku. The game cannot run without its scenario: a file that
// is missing or damaged stops the set-up with a message naming it.
bool SetUpNewGame(std::string& error);

// Campaign scalars and the fixed tables; seeds the random generator anew.
void ShokiHensuu();
// The fixed lookup tables (statuses, colours, proposals, personalities, policy patterns).
void ShokiTables();
// The fifteen lords of the opening.
void ShokiKunshu();
// The twenty-one cities, and their names.
bool ShokiToshi(std::string& error);
// The cities' markers on the map and the command button rectangles.
void ShokiZahyou();
// Where each general starts: serving his lord, free in his home city, waiting, or a child.
void ShokiBusho();
// The neighbours of every city.
void Rinsetsukoku();

}  // namespace velmora
