// The personnel events of a month: discontented generals leaving their lords or dying in protest,
// and children coming of age. The rules decide and act; each returns what happened, in order,
// for the screens to show.
#pragma once

#include <vector>

#include "state/modes.h"

namespace velmora {

struct PersonnelEvent {
  int mode = 0;   // the scene that shows it: kModeComingOfAge, kModeRivalGeneralLeaves, ...
  int kun = 0;    // the lord who lost or gained the general
  int bu = 0;     // the general who left or died, or the child who came of age
  int other = 0;  // the city a departed general went to; the father of a child
};

// Carries out the departure of general at `position` of lord kun's list. Phase 1 takes his
// troops: anyone but a 文官 or 軍師 leaves with 1000 attack troops when the lord has them, and
// their share of the trained. Phase 0 takes him from the list: to `city` as a free general,
// rested and content, or (city 0) gone for good. False, with nothing changed, when phase 0
// cannot place him (the city is full).
bool FumanRidatsu(int phase, int kun, int position, int city);
// Every month but January: each general of every lord at his limit leaves, or dies in protest
// when his limit is 200 or more.
std::vector<PersonnelEvent> FumanMantan();

// The lord whose list holds the father of the child at `position` of Kobusho (0 when none), and
// the father himself.
int CheckFather(int position, int* father = nullptr);
// January: every child whose year is past joins his father's lord, or, when no lord holds the
// father, becomes free in his home city. Only the player's gains are reported.
std::vector<PersonnelEvent> CheckKobusho();
// Generals 176 and 177 are announced by their own names, not as their father's sons.
bool ComingOfAgeNamesHimself(int child);

// The month's personnel events, as the clock runs them after the month banner: coming of age in
// January, departures in the other months. GekkanFlg is set when there was anything to show.
std::vector<PersonnelEvent> MonthlyEventRules();

}  // namespace velmora
