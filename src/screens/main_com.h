// The player's commands on the map: the six main commands, the policy switches and the troop
// dials of the side panel, and the dialogues that the rest, the search for talent, the capital
// move and the declaration of war open.
#pragma once

namespace velmora {

// ---- The side panel (main_com.cpp) ----
// A main command 1..6 was clicked: an available one opens its choice or its question.
void MainCom();
// A policy switch 7..10 was clicked.
void NaiseiCom();
// A troop dial 11..14 was clicked.
void GunjiCom();
// The panel below the lord's box drawn afresh: the command crosses, the economy and the troops.
void RedrawCommandPanel();

// ---- Rest and the search for talent (search_dialogs.cpp) ----
void AnswerRest();         // "はい" / "いいえ" of "休養しますか？"
void RestCancel();         // the question closed: back to the command phase
void AnswerSearch();       // "はい" / "いいえ" of "人材を発掘しますか？"
void AnswerFoundGeneral(); // "登用する" / "登用しない"
void CloseGreeting();      // the recruit has spoken: the turn ends

// ---- The capital move and the declaration of war (capital_war.cpp) ----
void KetteiIdousaki();     // a city clicked as the new capital
void AnswerCapital();      // "はい" / "いいえ" of the capital's question
void BackToCapitalTarget();
void KetteiKougeki();      // a city clicked as the war's target
void AnswerWar();          // "いいえ" of the war's question; "はい" opens the sortie
void BackToWarTarget();

}  // namespace velmora
