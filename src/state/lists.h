// The packed lists that say where a general is: serving a lord (KunBusho), free in a city
// (Zaiya), waiting to appear (Taiki) and children (Kobusho). Entries 1..count are valid and
// every position above the count is 0.
//
// Appending refuses an entry that would not fit the list's declared size (and a list whose count
// is already outside it, as a damaged save could leave it): the caller then leaves the general
// where he was, so he is never lost between two lists. Removing moves the last entry into the
// freed position and clears the last one, which is the order the rest of the game expects.
#pragma once

#include "state/form1.h"

namespace velmora {

// Each returns true when the entry was added or removed, false when it was refused (full list,
// position outside 1..count, lord or city number out of range, general number outside 1..203).
bool AppendKunBusho(Form1& f, int kun, int bu);
bool RemoveKunBushoAt(Form1& f, int kun, int position);

bool AppendZaiya(Form1& f, int toshi, int bu);
bool RemoveZaiyaAt(Form1& f, int toshi, int position);

bool AppendTaiki(Form1& f, int bu);
bool RemoveTaikiAt(Form1& f, int position);

bool AppendKobusho(Form1& f, int bu);
bool RemoveKobushoAt(Form1& f, int position);

// Position 1..count of `bu` in the list, 0 when he is not in it.
int FindKunBusho(const Form1& f, int kun, int bu);
int FindZaiya(const Form1& f, int toshi, int bu);
int FindTaiki(const Form1& f, int bu);
int FindKobusho(const Form1& f, int bu);

}  // namespace velmora
