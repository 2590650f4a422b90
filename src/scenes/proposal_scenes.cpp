// The generals' proposals as the player sees them: a proposal put to him, what came of his own
// and of a rival's, a call to arms read to him, a general taken from him, and general 89's fall.
#include <string>
#include <vector>

#include "campaign/proposals.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/command_panel.h"
#include "map/map_text.h"
#include "scenes/animations.h"
#include "scenes/authored_lines.h"
#include "scenes/layouts.h"
#include "scenes/mini_map.h"
#include "scenes/name_colours.h"
#include "scenes/proposal_lines.h"
#include "scenes/proposal_texts.h"
#include "scenes/scene.h"
#include "scenes/turn_banners.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kMessageCentre = 280;


// Which of a proposal's outcomes was reached: an assassination's success, or whether the general
// a letter or a poaching took came from the player.
int OutcomeVariant() {
  const int p = F.SingenNow;
  if (p == 6) return OutcomeInHand().succeeded ? kOutcomeSucceeded : kOutcomeFailed;
  if (p == 19 || p == 39 || p == 41)
    return F.SelKun == F.MyKun ? kOutcomeTakenFromPlayer : kOutcomeTakenFromOther;
  return 0;
}

// Coloured lines centred on cx, stacked around row y.
void PiecesAt(int cx, int y, const std::vector<std::vector<TextPiece>>& lines) {
  int row = y - 9 * (int(lines.size()) - 1);
  for (const auto& pieces : lines) {
    ColouredLine(cx, row, pieces);
    row += 18;
  }
}

// The outcome windows: one, or for proposal 43 one for each general who went free, each read for
// the strategy message pause. Each is drawn by `window`.
template <typename Window>
void EachOutcome(Window window) {
  const SingenKekka& kekka = OutcomeInHand();
  if (F.SingenNow != 43) {
    window(AfterPieces(OutcomeVariant()));
    return;
  }
  for (int bu : kekka.freed) {
    window(AfterPieces(bu, bu, kekka.toshi));
    Matsu(F.NaiseiWait);
  }
}

void SmallOutcomeWindow(const std::vector<std::vector<TextPiece>>& lines) {
  MakeWindow(1, 10, 10, 24, 14, -1);
  PiecesAt(kMessageCentre, 193, lines);
  MasuTensou(1, 0, 10, 10, 25, 15);
}

}  // namespace

void ProposalScene() {
  LayoutF(F.SingenBu, {21, 22}, [] {
    CostPlate(F.SingenHi[F.SingenNow]);
    FaceSpeech(F.SingenBu, BeforeLines());
    AnswerLabel(21, "採用");
    AnswerLabel(22, "却下");
  });
  MiniToshiHyouji();
  KoukaOn(13);
  RiseAnimation();
  MasuTensou(1, 0, kMiniWindowX1, kMiniWindowY1, kMiniWindowX2 + 1, kMiniWindowY2 + 1);
}

void ProposalOutcomeScene() {
  const int p = F.SingenNow;
  if (ProposalShowsProposer(p)) {
    LayoutF(F.SingenBu, {22}, [] {
      FaceSpeech(F.SingenBu, {});
      PiecesAt(331, 186, AfterPieces(OutcomeVariant()));
      AnswerLabel(22, "閉じる");
    });
    KoukaOn(p == 19 || p == 41 ? 19 : 16);
    RiseAnimation();
    return;
  }
  KoukaOn(19);
  EachOutcome(SmallOutcomeWindow);
}

void RivalProposalScene() {
  ClearTurnWindow();
  CaptionCard(ProposalCaption(F.SingenNow));
  EachOutcome([](const std::vector<std::vector<TextPiece>>& lines) {
    LayoutM(kWholeScreen, [&lines] { PiecesAt(kMessageCentre, 213, lines); });
  });
  Matsu(F.NaiseiWait);
}

void AssassinatedScene() {
  const int victim = F.SelBu;
  LayoutF(victim, {}, [victim] {
    FaceSpeech(victim, StyleLines(kModeGeneralAssassinated, F.BuKuchou[victim],
                                  {{"lord", KunName(F.MyKun)}}));
    plat::FillBox(U.Display[1], 204, 230, 458, 254, kBlack);
    const std::string plate = F.BuName[victim] + "が暗殺されました。";
    MojiKage(U.Display[1], 331 - MapTextWidth(11, plate) / 2, 236, plate);
  });
  KoukaOn(42);
  RiseAnimation();
  Matsu(3000);
}

void CallToArmsNoticeScene() {
  LayoutS([] { ColouredLine(kMessageCentre, 142, CallToArmsNotice(KunName(F.NowKun))); });
  UnrollAnimation();
}

void CallToArmsScene() {
  const int speaker = F.SingenBu;
  LayoutF2(speaker, {}, [speaker] {
    SetCommand(22, 368, 272, 464, 304);
    PutWCom(22);
    FaceSpeech(speaker,
               StyleLines(kModeCallToArms, F.BuKuchou[speaker],
                          {{"lord", KunName(F.Gyakuzoku)}, {"you", KunName(F.MyKun)}}),
               48);
    AnswerLabel(22, "閉じる");
  });
  KoukaOn(17);
  RiseAnimation(176);
}

void GeneralLeavesScene() {
  const int bu = F.SelBu;
  LayoutF(bu, {22}, [bu] {
    // He goes to the lord who sent for him: to his mother there, or to his eldest brother.
    const std::string kin = F.SingenNow == 19 ? "老母" : "長兄";
    FaceSpeech(bu, StyleLines(kModeGeneralLeaves, F.BuKuchou[bu],
                              {{"city", F.ToshiName[F.KunHonkyo[F.NowKun]]}, {"kin", kin}}));
    AnswerLabel(22, "閉じる");
  });
  RiseAnimation();
}

void OuruiFallsScene() {
  const int bu = F.SingenBu;
  LayoutF(bu, {}, [bu] {
    plat::Surface& d = U.Display[1];
    FaceSpeech(bu, {"惜しいかな、蜀"});
    // He hangs from the gate: seven darkening outlines close in on the plate.
    for (int k = 0; k <= 6; ++k)
      plat::DrawBox(d, 198 + k, 224 + k, 464 - k, 260 - k, plat::Rgb(42 * k, 32 * k, 26 * k));
    plat::FillBox(d, 204, 230, 458, 254, kBlack);
    MojiKage(d, 216, 236, "無念の王累");
    MojiKage(d, 216 + MapTextWidth(11, "無念の王累　"), 236, "落下しました。");
  });
  KoukaOn(42);
  RiseAnimation();
}

void OuruiDiedScene() {
  WindowSyoukyo();
  MakeWindow(1, 10, 10, 24, 14, -1);
  const std::string line = "王累が憤死しました";
  MojiKage(U.Display[1], kMessageCentre - MapTextWidth(11, line) / 2, 193, line);
  MasuTensou(1, 0, 10, 10, 25, 15);
}

}  // namespace velmora
