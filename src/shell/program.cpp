#include "shell/program.h"

#include <cstdio>

#include "draw/drawing.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "engine/edition.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "platform/image_io.h"
#include "platform/text_escape.h"
#include "scenes/authored_lines.h"
#include "scenes/proposal_lines.h"
#include "scenes/speech_lines.h"
#include "scenes/staff_credits.h"
#include "screens/fresh_game.h"
#include "screens/scene_presenter.h"
#include "screens/screen.h"
#include "screens/turn_end.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/new_game.h"

namespace velmora {

bool Form_Load(std::string& error) {
  for (plat::Surface& d : U.Display) d.Resize(768, 576);
  U.ChipT.Resize(400, 224);
  LoadSheets();

  // Without its scenario or its generals' lines the game cannot run: stop before the title
  // rather than play on it.
  if (!LoadAuthoredLines(error) || !LoadProposalTexts(error)) return false;
  // The battle can be fought without its words: a speech file missing or damaged is named, and
  // its speakers show their faces only.
  for (const std::string& message : LoadSpeechLines())
    std::fprintf(stderr, "velmora: %s; the battle shows faces without words there\n",
                 message.c_str());
  // The credits only dress the staff roll: without them it still plays, with what it has.
  if (!LoadStaffCredits(error))
    std::fprintf(stderr, "velmora: %s; the staff roll shows what it has\n",
                 plat::EscapeControls(error).c_str());
  if (!PrepareFreshGame(error)) return false;

  SetInterval(ShoriTimer, 1);
  return true;
}

void ShoriTimer_Timer() {
  F.BgmOK = true;
  SetInterval(ShoriTimer, 0);
  ShoriKaishi();
}

void MidiTimer_Timer() {
  // The device says "stopped" once the track has played to its end: start it again.
  if (MciSoushin("status bgm mode") == "stopped") {
    MciSoushin("seek bgm to start");
    MciSoushin("play bgm");
  }
}

namespace {

void Title() {
  if (!F.RogoZumi) {
    RogoHyouji();
    Matsu(1800);
    F.RogoZumi = true;
  }
  MainGamen();
  MasuTensou(2, 1, 0, 0, 48, 36);
  ToshiData();
  PutHata(0, 1);
  Enshutsu();
  MasuTensou(1, 0, 0, 0, 48, 36);
  ChangeBgm(2);
}


}  // namespace

void ShoriKaishi() {
  const int request = F.GameMode;
  // Back from a finished game the title is built again, without the logo this time.
  if (request == kRequestTitle || request == kRequestBackToTitle) {
    F.GameMode = kModeTitle;
    Title();
    return;
  }
  // A scheme's outcome hands the turn on; on the way, a call to arms the player let pass costs
  // him fame.
  if (request == kModeSchemeRaid || request == kModeSchemeWallDamage ||
      request == kModeSchemeFailed) {
    EndTurnAfterCommand();
    return;
  }
  // Every other request opens the screen whose record claims it; one no record claims changes
  // nothing.
  if (const ModeRequest* change = ModeRequestFor(request)) {
    F.GameMode = i16(change->gameMode);
    if (change->windowState != kUnchanged) F.WindowState = i16(change->windowState);
  }
}

void RogoHyouji() {
  LoadPicture("pic\\zel.bmp", U.HChip);
  U.Display[1].Fill(0);
  // The nine 44 x 44 tiles of the logo, in the order they appear.
  static constexpr int kTiles[9][2] = {{0, 0},  {86, 86}, {86, 0}, {0, 86}, {42, 0},
                                       {86, 42}, {42, 86}, {0, 42}, {42, 42}};
  for (const auto& [x, y] : kTiles) {
    GazouTensou(U.Display[1], 320 + x, 224 + y, 44, 44, U.HChip, x, y);
    MasuTensou(1, 0, 0, 1, 48, 35);
    KoukaOn(5);
    Matsu(100);
  }
  const std::string version = "ver " + std::to_string(kEdition.major) + "." +
                              std::to_string(kEdition.minor) + "." +
                              std::to_string(kEdition.revision);
  MojiByouga(U.Display[0], 431, 373, 14, true, plat::Rgb(0, 0, 0), version);
  MojiByouga(U.Display[0], 432, 374, 14, true, plat::Rgb(255, 255, 255), version);
}

}  // namespace velmora
