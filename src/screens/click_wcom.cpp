/*
 * ClickWCom passes a click on a window's answer buttons to the handler of the question now open,
 * chosen by F.GameMode. Screen route tables, such as the aftermath's, point at it. Each handler
 * reads F.SelCom itself to tell the answers apart. A mode without a case ignores the click.
 */
#include "screens/click_wcom.h"

#include "screens/alliance_dialogs.h"
#include "screens/lord_choice.h"
#include "screens/main_com.h"
#include "screens/prisoner_windows.h"
#include "screens/rival_offer.h"
#include "screens/scheme_dialogs.h"
#include "screens/save_load.h"
#include "screens/war_start.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {

void ClickWCom() {
  switch (F.GameMode) {
    case kModeConfirmLord: AnswerLordChoice(); break;
    // On "はい" the war's question opens the sortie window and starts the processing timer; on "いいえ"
    // it cancels.
    case kModeConfirmWar: AnswerWar(); break;
    case kModeConfirmRest: AnswerRest(); break;
    case kModeConfirmCapital: AnswerCapital(); break;
    case kModeConfirmSearch: AnswerSearch(); break;
    case kModeGeneralFound: AnswerFoundGeneral(); break;
    case kModeRecruitGreeting: CloseGreeting(); break;
    case kModeConfirmAlliance: AnswerAlliance(); break;
    case kModeSchemeVolunteer: AnswerVolunteer(); break;
    case kModeRivalAllianceOffer: AnswerRivalOffer(); break;
    case kModeConfirmSave: AnswerSaveQuestion(); break;
    case kModeOfferRelief: AnswerRelief(); break;
    case kModeCapturedSoldiers: AnswerCapturedSoldiers(); break;
    case kModeCapturedGenerals: AnswerCapturedGenerals(); break;
    case kModePrisonerFate: AnswerPrisoner(); break;
    default: break;  // the answers of the other dialogues join in with their screens
  }
}

}  // namespace velmora
