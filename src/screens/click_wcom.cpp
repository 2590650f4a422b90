#include "screens/click_wcom.h"

#include "screens/lord_choice.h"
#include "screens/save_load.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {

void ClickWCom() {
  switch (F.GameMode) {
    case kModeConfirmLord: AnswerLordChoice(); break;
    case kModeConfirmSave: AnswerSaveQuestion(); break;
    default: break;  // the answers of the other dialogues join in with their screens
  }
}

}  // namespace velmora
