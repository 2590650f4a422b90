#include "scenes/month_events.h"

#include <string>
#include <vector>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/map_panel.h"
#include "map/map_text.h"
#include "scenes/animations.h"
#include "scenes/authored_lines.h"
#include "scenes/layouts.h"
#include "scenes/name_colours.h"
#include "state/form1.h"
#include "state/roster_bounds.h"
#include "state/modes.h"

namespace velmora {
namespace {


// A general speaking in the face window: his name with its reading above, his lines below.
void Speech(int bu, const std::vector<std::string>& lines) {
  MojiKage(U.Display[1], 204, 146, F.BuName[std::size_t(bu)] + " (" + F.BuYomi[std::size_t(bu)] + ")");
  int y = 170;
  for (const std::string& line : lines) {
    MojiKage(U.Display[1], 206, y, line);
    y += 16;
  }
}

// The plate under the face window that tells what became of him.
void NewsPlate(const std::string& text) {
  plat::Surface& d = U.Display[1];
  BevelFrame(d, 198, 224, 464, 260, 0);
  plat::FillBox(d, 204, 230, 458, 254, kBlack);
  MojiKage(d, 331 - MapTextWidth(11, text) / 2, 235, text);
}

// A rival's general: the news on the black plate.
void RivalNews(const PersonnelEvent& e) {
  for (int c = 1; c <= kToshiLast; ++c) ZaiyaToshiColor(c);
  SaveDialogArea();
  LayoutB([&] {
    ColouredLine(280, 216, {{KunName(e.kun), LordColour()},
                            {"配下の", kPlainText},
                            {F.BuName[std::size_t(e.bu)], ClassColour(e.bu)}});
    ColouredLine(280, 236, {{e.mode == kModeRivalGeneralLeaves ? "野に下ったようです"
                                                                : "憤死したようです",
                             kPlainText}});
  });
  KoukaOn(17);
  WidenAnimation();
  MasuTensou(1, 0, 1, 1, 34, 35);
  Matsu(F.NaiseiWait);
}

// The player's own general: his face, his last words, and what became of him.
void OwnNews(const PersonnelEvent& e) {
  SaveDialogArea();
  const std::vector<std::string> lines =
      StyleLines(e.mode, F.BuKuchou[std::size_t(e.bu)], {{"lord", KunName(F.MyKun)}});
  LayoutF(e.bu, {}, [&] {
    Speech(e.bu, lines);
    NewsPlate(F.BuName[std::size_t(e.bu)] +
              (e.mode == kModeOwnGeneralLeaves ? "が野に下りました。" : "が憤死しました。"));
  });
  KoukaOn(42);
  RiseAnimation();
  ResetData(1, 1, 1);
  MasuTensou(1, 0, 0, 0, 48, 36);
}

// A son of one of the player's generals comes of age and joins him.
void ComingOfAge(const PersonnelEvent& e) {
  SaveDialogArea();
  const int child = e.bu, father = e.other;
  const std::vector<std::string> lines =
      StyleLines(kModeComingOfAge, F.BuKuchou[std::size_t(child)],
                 {{"lord", KunName(F.MyKun)}, {"father", F.BuName[std::size_t(father)]}});
  const std::string heading = ComingOfAgeNamesHimself(child)
                                  ? F.BuName[std::size_t(child)] + "が成人しました。"
                                  : F.BuName[std::size_t(father)] + "の息子が成人しました。";
  LayoutF(child, {}, [&] {
    MojiKage(U.Display[1], 204, 146, heading);
    int y = 170;
    for (const std::string& line : lines) {
      MojiKage(U.Display[1], 206, y, line);
      y += 16;
    }
    NewsPlate(F.BuName[std::size_t(child)] + "が配下に加わりました。");
  });
  KoukaOn(42);
  RiseAnimation();
  Matsu(2000);
}

}  // namespace

void ShowPersonnelEvent(const PersonnelEvent& e) {
  const int saved = F.GameMode;
  F.GameMode = i16(e.mode);
  switch (e.mode) {
    case kModeRivalGeneralLeaves:
    case kModeRivalGeneralDies: RivalNews(e); break;
    case kModeOwnGeneralLeaves:
    case kModeOwnGeneralDies: OwnNews(e); break;
    case kModeComingOfAge: ComingOfAge(e); break;
    default: break;
  }
  // The player reads of his own general longer than of a rival's.
  if (e.mode != kModeComingOfAge) Matsu(e.kun == F.MyKun ? 3000 : 1200);
  WindowSyoukyo();
  F.GameMode = i16(saved);
}

}  // namespace velmora
