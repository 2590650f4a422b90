#include "screens/save_load.h"

#include <cstdio>
#include <memory>
#include <string>

#include "campaign/command_availability.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "scenes/option_window.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/save_file.h"
#include "state/scenario_load.h"

namespace velmora {
namespace {


void ReadSlotSummaries() {
  for (int s = 0; s < kSaveSlots; ++s) SearchSaveFile(s);
}

// The map as it stands slides down off the screen, faster and faster.
void CurtainOut() {
  plat::Surface& screen = U.Display[0];
  GazouTensou(U.Display[2], 0, 0, 768, 576, screen, 0, 0);
  int o = 0, v = 0;
  for (int step = 0; step < 1001 && o <= 576; ++step) {
    U.Display[1].Fill(kBlack);
    GazouTensou(U.Display[1], 0, o, 768, 576 - o, U.Display[2], 0, 0);
    GazouTensou(screen, 0, 0, 768, 576, U.Display[1], 0, 0);
    Matsu(20);
    o += v;
    v += 2;
  }
  U.Display[1].Fill(kBlack);
  GazouTensou(screen, 0, 0, 768, 576, U.Display[1], 0, 0);
}

// The loaded map drops in from below and settles.
void CurtainIn() {
  plat::Surface& screen = U.Display[0];
  int o = 576, v = 52;
  for (int step = 0; step < 1001 && o >= 0; ++step) {
    U.Display[1].Fill(kBlack);
    GazouTensou(U.Display[1], 0, o, 768, 576 - o, U.Display[2], 0, 0);
    GazouTensou(screen, 0, 0, 768, 576, U.Display[1], 0, 0);
    Matsu(20);
    o -= v;
    v -= 2;
  }
  GazouTensou(U.Display[1], 0, 0, 768, 576, U.Display[2], 0, 0);
  GazouTensou(screen, 0, 0, 768, 576, U.Display[1], 0, 0);
}

void DrawPanel() {
  KunshuData(F.MyKun);
  ResetData(1, 1, 1);
  KaoByouga(35, 1, F.KunBu[F.MyKun], 1, 1);
  PutHata(F.MyKun, 1);
  ComFukaCheck();
  ComFuka();
}

}  // namespace

void SaveData() { KoukaOn(WriteSave(F.SaveSlot, F) ? 1 : 2); }

void LoadFromSlot(bool fromTitle) {
  F.Kahi = 1;
  // The whole game is staged apart and put in place only when every check has passed.
  const auto staged = std::make_unique<Form1>(F);
  std::string error;
  const LoadResult result = StageSave(F.SaveSlot, *staged, error);
  if (result != LoadResult::Loaded) {
    // The player hears the refusal; whoever looks into it reads why.
    std::fprintf(stderr, "velmora: the save was not loaded: %s\n", error.c_str());
    F.Kahi = 0;
    if (result == LoadResult::NoGeneralData)
      YomikomiError();
    else
      KoukaOn(2);
    return;
  }
  F = *staged;
  F.Kahi = 1;
  F.TitleLoad = fromTitle;
  LoadAfter();
  F.TitleLoad = false;
  if (fromTitle && F.BgmOK) SetInterval(MidiTimer, 5000);
}

void LoadAfter() {
  U.ChipT.Resize(400, 224);
  U.ChipT.Fill(kBlack);
  WaitTimeSettei();
  for (int c = 1; c <= kToshiLast; ++c) ResetKyori(c);
  for (int k = 1; k <= kKunLast; ++k) {
    if (F.KunBushoSuu[k] > 0 && F.KunSeizon[k] == 1) {
      CountData(k);
      ReHei(k);
      CountShogun(k, 0);
      CountHeiryoku(k);
      CountKyori(k);
      CountEnkyori(k);
    } else {
      ClearKunshuData(k);
    }
  }

  KoukaOn(43);
  CurtainOut();
  MainGamen();
  GazouTensou(U.Display[1], 0, 0, 768, 576, U.Display[2], 0, 0);
  ToshiData();
  DrawPanel();
  GazouTensou(U.Display[2], 0, 0, 768, 576, U.Display[1], 0, 0);
  CurtainIn();

  MainGamen();
  GazouTensou(U.Display[1], 0, 0, 768, 576, U.Display[2], 0, 0);
  ToshiData();
  DrawPanel();
  MasuTensou(1, 0, 0, 0, 48, 36);

  F.WindowState = kWindowMap;
  F.GameMode = kModeMap;
  // The game just loaded, as its lord, year and month stand in the state now.
  const std::string name = F.BuName[F.KunBu[F.MyKun]];
  MojiFuchi(U.Display[0], 24, 160, 260,
            name + " " + std::to_string(F.Nen) + "年目 " + std::to_string(F.Tsuki) + "月");
  if (F.TitleLoad) {
    Matsu(10);
    BgmStop();
    BgmClose();
    BgmOpen(1);
    BgmPlay();
  } else {
    Matsu(1200);
  }
  MasuTensou(1, 0, 0, 0, 48, 36);
  F.GameMode = kRequestBackToMap;
  SetInterval(ShoriTimer, 1);
  // The preferences on disk win over the speeds the save carries.
  MsgSpeedYomikomi();
}

void OpenOptionWindow() {
  ReadSlotSummaries();
  MakeOptionWindow();
  OptionSaibyouga();
  MasuTensou(1, 0, 0, 0, 34, 36);
  F.WindowState = kWindowOptions;
  F.GameMode = kModeOptions;
  KoukaOn(5);
}

void CloseOptionWindow() {
  ResetDisplay();
  MasuTensou(1, 0, 0, 0, 48, 36);
  F.GameMode = kModeMap;
  F.WindowState = kWindowMap;
  // The window borrowed ChipT at its own size; the map's dialogs expect it back as it was.
  U.ChipT.Resize(400, 224);
  U.ChipT.Fill(kBlack);
  KoukaOn(6);
}

void ClickOptionWindow() {
  const int c = F.SelCom;
  if (c >= 101 && c <= 120) {
    if (c <= 110)
      F.NaiseiMsgSpeed = i16(c - 101);
    else
      F.SentouMsgSpeed = i16(c - 111);
    WaitTimeSettei();
    OptionSaibyouga();
    MasuTensou(1, 0, 0, 0, 34, 36);
    KoukaOn(5);
    // A preferences file that cannot be written only loses the speeds at the next start.
    if (!WriteMsgSpeeds()) std::fprintf(stderr, "velmora: MS.dat could not be written\n");
  } else if (c >= 121 && c <= 123) {
    F.SaveSlot = u8(c - 121);
    OptionSaibyouga();
    MasuTensou(1, 0, 0, 0, 34, 36);
    KoukaOn(5);
  } else if (c == 124) {
    // The new-game line of the title is no slot: save into the first.
    if (F.SaveSlot > 2) F.SaveSlot = 0;
    F.GameMode = kModeConfirmSave;
    SaveQuestionWindow();
    MasuTensou(1, 0, 9, 14, 26, 22);
    KoukaOn(5);
  } else if (c == 125) {
    CloseOptionWindow();
  } else if (c == 126) {
    if (F.SaveSlot > 2) {
      KoukaOn(2);
      return;
    }
    LoadFromSlot(false);
  }
}

namespace {

void BackToOptionWindow() {
  AnswerButtonsBack();
  ReadSlotSummaries();
  OptionSaibyouga();
  MasuTensou(1, 0, 0, 0, 34, 36);
  F.GameMode = kModeOptions;
}

}  // namespace

void AnswerSaveQuestion() {
  if (F.SelCom == 17) {
    SaveData();
  } else if (F.SelCom == 18) {
    KoukaOn(6);
  } else {
    return;
  }
  BackToOptionWindow();
}

void CancelSaveQuestion() {
  BackToOptionWindow();
  KoukaOn(6);
}

}  // namespace velmora
