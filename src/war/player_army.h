// The player's own army: the candidates a slot of the sortie window offers, the generals put
// into the slots and taken out again, the troops and arrows bought for the march, and the army
// made ready once the window is closed. The windows show what these do; nothing here draws.
#pragma once

namespace velmora {

// Which slot button a code names: 68..75 the sortie window's slots 1..8, 100 the city lord.
// Fills GaitouBu with JunbiKun's generals fit for it (the lord first for the commander's slot).
void GaitouSakusei(int code);
// The general of JunbiKun's slot leaves his roster (the last entry takes his place).
void KunBushoNozoku(int slot);
// ListPageFlg for the candidates now listed: -1 when they run past one page of five.
void SetListPage();
// Pages the candidates by a paging button: 58 or 86 back, 59 or 87 forward.
void NextGBusho(int SelCom);

// A slot button of the sortie window pressed: the general in it goes back to the roster, and
// the slot's candidates are listed. Returns true when a general went back.
bool ChooseSortieSlot(int button);
// Row `row` (1..5) of the candidates put into the slot chosen; false when the row is empty.
bool PutCandidateInSlot(int row);

// The player's troops and arrows for the field, by the buttons 60..63 and 64..67. Each returns
// true when the first of its steps acted (the window then plays its sound).
bool HeisiZougen(int SelCom);
bool YumiyaZougen(int SelCom);
// The sortie undone: the slot generals back to the roster, and the troops, gold and arrows back.
void ShutsujinCansel(int isBuModosu, int isKaneModosu);

// The city lord of the attacked city: candidate row `row` (1..5) into the player's slot 9, or
// the slot emptied (true when it held someone).
bool PutCityLord(int row);
bool ClearCityLord();

// The player's army once the window is closed: the garrison of an attacked city, the troops
// left at home, the attacker's morale, the leading units.
void KetteiMyButai();
// The soldiers the figures of lord `kun` stand for on the field: a garrison under siege shows
// at most 1000, any other army 4000.
void GamenHeiSettei(int kun);

}  // namespace velmora
