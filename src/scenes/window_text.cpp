/*
 * Writes the text of the window open over the map into the work buffer U.Display[1], chosen by
 * F.GameMode. Short windows are written here: lines centred by CentredLine and the yes/no answers
 * from YesNo. Other modes hand off to the text routine of their own scene group. Modes without a
 * case write nothing.
 */
#include "scenes/window_text.h"

#include <string>
#include <string_view>

#include "draw/text_routines.h"
#include "draw/ui.h"
#include "map/map_text.h"
#include "scenes/aftermath_scenes.h"
#include "scenes/alliance_scheme_texts.h"
#include "scenes/command_texts.h"
#include "scenes/option_window.h"
#include "scenes/war_window_scenes.h"
#include "state/form1.h"
#include "state/roster_bounds.h"
#include "state/modes.h"

namespace velmora {
namespace {

// The windows over the map are centred on this column.
constexpr int kWindowCentre = 280;

void CentredLine(int y, std::string_view text) {
  // The left edge is the centre minus half the text's width. For example, a text 100 wide starts
  // at 280 - 50 = 230.
  MojiKage(U.Display[1], kWindowCentre - MapTextWidth(11, text) / 2, y, text);
}

// The answers of a question window, under buttons 17 and 18.
void YesNo() {
  // Buttons 17 and 18 are the numbers the question handlers read from F.SelCom: 17 goes ahead, 18
  // cancels.
  MojiKage(U.Display[1], 209, 216, "はい");
  MojiKage(U.Display[1], 316, 216, "いいえ");
}

}  // namespace

void WString() {
  switch (F.GameMode) {
    case kModeChooseLordPrompt: CentredLine(224, "君主を選択して下さい"); break;
    case kModeConfirmLord:
      // This question sits at 172, above the answers drawn at 216, where the other single lines
      // sit at 224.
      CentredLine(172, KunName(F.MyKun) + "でよろしいですか？");
      YesNo();
      break;
    case kModeConfirmSave: SaveQuestionText(); break;
    case kModeCampaignStart: CentredLine(224, "では始めます"); break;
    case kModeComputerTurns:
      CentredLine(158, "戦略中");
      CentredLine(178, KunName(F.NowKun));
      break;
    case kModeUsurperWarning:
      // This two-line warning is not centred: both lines start at column 206, 16 apart.
      MojiKage(U.Display[1], 206, 170, KunName(F.MyKun) + "殿には、この国をまとめる");
      MojiKage(U.Display[1], 206, 186, "力は無いようだな…");
      break;
    case kModeWarTarget: case kModeConfirmWar: case kModeAllianceTarget: case kModeConfirmRest:
    case kModeCapitalTarget: case kModeConfirmCapital: case kModeConfirmSearch: case kModeSearching:
    case kModeSearchNotFound: case kModeGeneralFound: case kModeRecruitGreeting:
    case kModeSchemeTarget: case kModeMovingCapital: case kModeCapitalMoved: case kModeResting:
    case kModeNobodyLeftToFind: CommandWindowText(); break;
    case kModeConfirmAlliance: case kModeNegotiating: case kModeAllianceAccepted:
    case kModeAllianceRefused: AllianceWindowText(); break;
    case kModeSchemeVolunteer: case kModeSchemeUnderWay: case kModeSchemeRaid:
    case kModeSchemeWallDamage: case kModeSchemeFailed: SchemeWindowText(); break;
    case kModeCityLordPrompt: case kModeOfferRelief: WarStartWindowText(); break;
    case kModeCapturedSoldiers: case kModeCapturedGenerals: case kModePrisonerFate:
    case kModeCallToArmsIgnored: AftermathWindowText(); break;
    default: break;  // the texts of the other windows join in with their screens
  }
}

}  // namespace velmora
