#include "campaign/click_wcom.h"

#include "campaign/lord_choice.h"
#include "state/form1.h"

namespace velmora {

void ClickWCom() {
  switch (F.GameMode) {
    case 3: AnswerLordChoice(); break;
    default: break;  // the answers of the other dialogues join in with their screens
  }
}

}  // namespace velmora
