// The month as rules: the turn order, the monthly update of every lord, the proposers of a turn
// and the calendar with its time limit. The strategy clock that steps through them, and what
// the player sees of them, are the screens'.
#pragma once

namespace velmora {

// Draws a new turn order of the lords still in the game into TurnJun, positions 1..TurnSuu.
void ChangeTurn();
// The monthly update of every lord: growth, troops, the computer lords' taxes in March and
// September, recounts, alliances running down, rest, the discontent of the computer lords'
// generals and the decay of control.
void MonthlyCount();
// Draws the generals of NowKun who make proposals this turn (SingenBusho, SingenSuu).
void KetteiSinB();
// The next turn of the month: TurnNo moves on and NowKun becomes the lord there. True when the
// month's order is used up and the month closes instead.
bool NextTurn();

// The next month: after December comes January of the next year.
void NextMonth();
// The last year of the campaign: 70 for the scenario that runs longer, else 50.
int LimitYear();
// Whether the month just begun brings the warning of the coming rebellion (January of the limit
// year) or the rebellion itself (any month past it).
bool TimeLimitWarning();
bool TimeLimitReached();

}  // namespace velmora
