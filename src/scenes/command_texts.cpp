#include "scenes/command_texts.h"

#include <string>
#include <string_view>
#include <vector>

#include "draw/text_routines.h"
#include "draw/ui.h"
#include "map/map_text.h"
#include "scenes/authored_lines.h"
#include "scenes/layouts.h"
#include "state/form1.h"
#include "state/roster_bounds.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr int kBoxCentre = 656;     // the command message box over the main commands
constexpr int kWindowCentre = 280;  // the windows over the map
constexpr int kFaceCentre = 331;    // the striped band of a face window

void Centred(int cx, int y, std::string_view text) {
  MojiKage(U.Display[1], cx - MapTextWidth(11, text) / 2, y, text);
}

// The two lines of a prompt in the command message box.
void Prompt(std::string_view first, std::string_view second = {}) {
  Centred(kBoxCentre, 166, first);
  if (!second.empty()) Centred(kBoxCentre, 188, second);
}

void YesNo(int yes, int no) {
  AnswerLabel(yes, "はい");
  AnswerLabel(no, "いいえ");
}

// The question window over the map: one or two lines above its answers.
void Question(std::string_view first, std::string_view second) {
  Centred(kWindowCentre, 162, first);
  Centred(kWindowCentre, 184, second);
}

// The small message window: one line in its middle, or two.
void Message(std::string_view first, std::string_view second = {}) {
  if (second.empty()) {
    Centred(kWindowCentre, 216, first);
    return;
  }
  Centred(kWindowCentre, 206, first);
  Centred(kWindowCentre, 226, second);
}

std::string CityName(int city) {
  return city >= 1 && city <= kToshiLast ? F.ToshiName[std::size_t(city)] : std::string();
}

// The free general the search has found: SelBu is his place in the free list of SelTo.
int FoundGeneral() {
  if (F.SelTo < 1 || F.SelTo > kToshiLast || F.SelBu < 1 || F.SelBu > kZaiyaBound) return 0;
  return F.Zaiya[F.SelBu][F.SelTo];
}

void FoundText() {
  const int b = FoundGeneral();
  const int status = F.BuMibun[std::size_t(b)];
  const std::string title =
      status >= 1 && status <= 6 ? F.MibunName[std::size_t(status)] : std::string();
  Question(F.BuName[std::size_t(b)] + " （" + title + "）", "という者を見つけました");
  AnswerLabel(17, "登用する");
  AnswerLabel(18, "登用しない");
}

// The recruit's name and reading over the band, his greeting in it.
void GreetingText() {
  const int b = F.SelBu;
  Centred(kFaceCentre, 146, F.BuName[std::size_t(b)] + "（" + F.BuYomi[std::size_t(b)] + "）");
  // He greets the lord who took him on.
  std::vector<std::string> lines = StyleLines(kModeRecruitGreeting, F.BuKuchou[std::size_t(b)],
                                              {{"lord", KunName(F.MyKun)}});
  KyoudaiSerifu(b, lines);
  int y = 170;
  for (const std::string& line : lines) {
    if (y > 202) break;
    MojiKage(U.Display[1], 206, y, line);
    y += 16;
  }
  AnswerLabel(22, "閉じる");
}

int WarDays() {
  return 30 - F.ToshiKyori[F.SelTo][F.KunHonkyo[std::size_t(F.KouKun)]];
}

}  // namespace

void CommandWindowText() {
  switch (F.GameMode) {
    case kModeWarTarget:
      Prompt("どの都市に戦争を", "仕掛けますか？");
      AnswerLabel(20, "やめる");
      break;
    case kModeConfirmWar:
      Question(std::to_string(WarDays()) + "日間の戦争が可能です", "攻め込みますか？");
      YesNo(17, 18);
      break;
    case kModeAllianceTarget:
      Prompt("誰と同盟を", "結びますか？");
      AnswerLabel(20, "やめる");
      break;
    case kModeConfirmRest:
      Prompt("休養しますか？");
      YesNo(19, 20);
      break;
    case kModeCapitalTarget:
      Prompt("どの都市に", "移動しますか？");
      AnswerLabel(20, "やめる");
      break;
    case kModeConfirmCapital:
      Question(CityName(F.SelTo) + "でよろしいですか？", "（金：1000）");
      YesNo(17, 18);
      break;
    case kModeConfirmSearch:
      Prompt("人材を発掘しますか？", "（金：300）");
      YesNo(19, 20);
      break;
    case kModeSearching: PanelLabel("…捜索中…"); break;
    case kModeSearchNotFound: Message("発見できませんでした"); break;
    case kModeNobodyLeftToFind: Message("この国にはもう", "在野武将はいないようです"); break;
    case kModeGeneralFound: FoundText(); break;
    case kModeRecruitGreeting: GreetingText(); break;
    case kModeSchemeTarget:
      Prompt("どの都市に工作を", "仕掛けますか？");
      AnswerLabel(20, "やめる");
      break;
    case kModeMovingCapital: PanelLabel("…移動中…"); break;
    case kModeCapitalMoved: Message(CityName(F.SelTo) + "に移動しました"); break;
    case kModeResting: Message("休養します"); break;
    default: break;
  }
}

}  // namespace velmora
