// The city's information window over the map: a list of generals on the left, the details card
// of one of them on the right, the close button and the switch to the city's free generals.
// Everything is drawn into the work buffer; the screens copy it out.
#pragma once

namespace velmora {

// The window's frame (JouhouWaku): the hatched border over the map, the list's and the card's
// plates with the "体力" and "不満" column labels, and the buttons: 30 "閉じる", and 43 "在野"
// (kind 0, only while the city has free generals) or "現役" (kind 1).
void JouhouWaku(int kind);
// The rows of the page now shown (BushoString): names in their status colour, or for the free
// generals their status titles only; the page arrows while the list has more than one page.
void BushoString();
// The details card of the general at list position Pos (BushoAbility); the free generals'
// list (mode 70) keeps their faces and names hidden.
void BushoAbility(int Pos);

}  // namespace velmora
