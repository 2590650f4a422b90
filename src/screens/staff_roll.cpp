/*
 * Plays the closing staff roll, one step per tick of the ending timer, with F.EndingStep as the
 * step counter. StartStaffRoll arms the timer at the start step. The first tick builds a striped
 * background in Display[2] and moves to the first roll entry. After that, each even entry slides a
 * heading and its name in, and the next odd step slides them out. The step after the last pair
 * shows the seal and the closing credit, and the close step blacks out the screen and returns to
 * the title. pairY carries each pair's position from PairIn to PairOut.
 */
#include "screens/staff_roll.h"

#include <algorithm>
#include <cstdint>

#include "draw/drawing.h"
#include "draw/pictures.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "screens/endings.h"
#include "scenes/epilogues.h"
#include "scenes/staff_credits.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// The roll's own layout: the headings with the corrections they have always had, and the places
// left empty (the pair 12/13 is an empty pass). The names, the reference works and the closing
// credit are written in the game folder (scenes/staff_credits.h) and fill the other places.
constexpr RollEntry kLayout[] = {
    {"", 0},                                {"", 0},  // 12, 13
    {"Velmora製作スタッフ", 0},             {"", 0},  // 14, 15
    {"…◆…　企画　…◆…", 0},                 {"", 0},  // 16, 17
    {"…◆…　メインプログラム　…◆…", 16},    {"", 0},  // 18, 19
    {"…◆…　サブプログラム　…◆…", 8},       {"", 0},  // 20, 21
    {"…◆…　グラフィック　…◆…", 16},       {"", 0},  // 22, 23
    {"…◆…　システムデザイン　…◆…", 8},     {"", 0},  // 24, 25
    {"…◆…　画面デザイン　…◆…", 2},         {"", 0},  // 26, 27
    {"…◆…　音楽　…◆…", 0},                 {"", 0},  // 28, 29
    {"…◆…　効果音　…◆…", 0},               {"", 0},  // 30, 31
    {"…◆…　ツール製作　…◆…", 0},           {"", 0},  // 32, 33
    {"…◆…　テキスト製作　…◆…", 8},         {"", 0},  // 34, 35
    {"…◆…　データ製作　…◆…", 4},           {"", 0},  // 36, 37
    {"…◆…　武将イラスト　…◆…", 12},        {"", 0},  // 38, 39
    {"…◆…　ドット絵　…◆…", 14},            {"", 0},  // 40, 41
    {"…◆…　説明書製作　…◆…", 0},           {"", 0},  // 42, 43
    {"…◆…  タイトル文字  …◆…", 42},        {"", 0},  // 44, 45
    {"…◆…　テストプレイ　…◆…", 16},        {"", 0},  // 46, 47
    {"…◆…　スペシャルサンクス　…◆…", 4},   {"", 0},  // 48, 49
    {"…◆…　参考文献　…◆…", 0},             {"", 0},  // 50, 51
    {"", 0},                                {"", 0},  // 52, 53
    {"", 0},                                {"", 0},  // 54, 55
    {"…◆…　製作　…◆…", 0},                 {"", 0},  // 56, 57
};
// This keeps exactly one layout row per roll entry, so the index RollAt computes as entry -
// kFirstRollEntry always stays inside kLayout.
static_assert(std::size(kLayout) == kLastRollEntry - kFirstRollEntry + 1);

// The logo step is the value EndingStep reaches after the last pair's exit, and 255 marks the tick
// before the roll has begun.
constexpr int kLogoStep = 58, kCloseStep = 59, kStartStep = 255;
// Times in ms. A pair's hold is kEntryHold less the time its slide-in took, capped at
// kEntryShortest, so at least 500 ms is always left.
constexpr int kEntryHold = 3500, kEntryShortest = 3000, kExitHold = 1600, kLogoHold = 10000;

// The pair's height: the heading's y; the name mirrors it from the bottom.
int pairY = 560;
bool logoLoaded = false;

// Without a loop this returns 0, so elapsed is 0 and the full hold is waited.
std::uint64_t Now() { return M().loop ? M().loop->Now() : 0; }

// Only rows 16 to 559 reach the screen.
void ShowRows() { GazouTensou(U.Display[0], 0, 16, 768, 544, U.Display[1], 0, 16); }

// The grey shadow sits 9 pixels right of the outlined text and at the row given by shadowY.
void DrawLine25(plat::Surface& d, const RollEntry& e, int y, int shadowY) {
  const int x = RollX(e);
  MojiByouga(d, x + 9, shadowY, 25, true, plat::Rgb(70, 70, 70), e.text);
  MojiFuchiHai(d, 25, x, y, e.text);
}

void PairFrame(int entry) {
  plat::Surface& d = U.Display[1];
  // Each frame starts from the clean background, so the pair's earlier positions disappear.
  GazouTensou(d, 0, 0, 768, 576, U.Display[2], 0, 0);
  const RollEntry heading = RollAt(entry);
  const RollEntry name = RollAt(entry + 1);
  DrawLine25(d, heading, pairY, pairY + 9);
  DrawLine25(d, name, 560 - pairY, 569 - pairY);
  ShowRows();
}

void Start() {
  F.BgmOK = true;
  BgmStop();
  BgmClose();
  BgmOpen(5);
  BgmPlay();
  logoLoaded = LoadPicture("pic\\zel.bmp", U.HChip);
  plat::Surface& d = U.Display[2];
  d.Fill(kBlack);
  MainGamen();
  // Every other row fades from white at the top to black at the bottom; the map shows between.
  for (int y = 0; y <= 576; y += 2) {
    // For example, y = 0 gives 288, capped to 255 (white), and y = 576 gives 0 (black).
    const int g = std::min(255, 288 - y / 2);
    plat::DrawLine(d, 0, y, 767, y, plat::Rgb(std::uint8_t(g), std::uint8_t(g), std::uint8_t(g)));
  }
  GazouTensou(U.Display[0], 0, 0, 768, 576, d, 0, 0);
  F.EndingStep = kFirstRollEntry;
}

void PairIn() {
  const std::uint64_t started = Now();
  pairY = 560;
  for (int s = 24; s >= 0; --s) {
    pairY -= s;
    PairFrame(F.EndingStep);
    Matsu(20);
  }
  F.EndingStep = std::uint8_t(F.EndingStep + 1);
  // A slide slower than kEntryShortest still leaves 500 ms of hold.
  const int elapsed = int(std::min<std::uint64_t>(Now() - started, kEntryShortest));
  SetInterval(ending, kEntryHold - elapsed);
}

void Logo() {
  Matsu(500);
  // With no closing credit found, only the seal moves in.
  const StaffCredit* credit = FindStaffCredit(kClosingCreditEntry);
  plat::Surface& d = U.Display[1];
  int y = 560;
  // y falls by 25+24+…+0 = 325 to 235, while the credit line moves down as 580 - y.
  for (int s = 25; s >= 0; --s) {
    GazouTensou(d, 0, 0, 768, 576, U.Display[2], 0, 0);
    y -= s;
    // Without its picture the seal is left out and the credit line stands alone.
    if (logoLoaded) GazouTensou(d, 220, y - 20, 128, 128, U.HChip, 0, 0);
    if (credit) MojiFuchi(d, 12, 222, 580 - y, credit->text);
    ShowRows();
    Matsu(20);
  }
  SetInterval(ending, kLogoHold);
  F.EndingStep = kCloseStep;
}

void PairOut() {
  for (int s = 0; s <= 24; ++s) {
    pairY -= s;
    // PairIn has already advanced the step, so the pair on screen is the previous entry.
    PairFrame(F.EndingStep - 1);
    Matsu(20);
  }
  F.EndingStep = std::uint8_t(F.EndingStep + 1);
  if (F.EndingStep == kLogoStep) Logo();
  else SetInterval(ending, kExitHold);
}

void Close() {
  SetInterval(MidiTimer, 5000);
  BgmStop();
  BgmClose();
  SetInterval(ending, 0);
  plat::Surface& screen = U.Display[0];
  // Each pass blacks every fourth row from its offset up to row 576 at most. With a pause between
  // passes, the screen goes dark in four interleaved sweeps.
  static constexpr int kBelow[4] = {577, 574, 575, 576};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = pass; y < kBelow[pass]; y += 4) plat::DrawLine(screen, 0, y, 767, y, kBlack);
    if (pass < 3) Matsu(F.NaiseiWait);
  }
  if (F.BgmOK) ChangeBgm(2);
  ReturnToTitle();
}

}  // namespace

RollEntry RollAt(int entry) {
  // A credit written in the game folder takes the place of the layout row. An entry outside the
  // range that has no credit comes back empty.
  if (const StaffCredit* credit = FindStaffCredit(entry)) return {credit->text, credit->c};
  if (entry < kFirstRollEntry || entry > kLastRollEntry) return {"", 0};
  return kLayout[entry - kFirstRollEntry];
}

std::vector<RollEntry> StaffRollTable() {
  std::vector<RollEntry> table;
  for (int e = kFirstRollEntry; e <= kLastRollEntry; ++e) table.push_back(RollAt(e));
  return table;
}

int RollX(const RollEntry& entry) {
  // The text is centred about x = 284 at 16 px a character and shifted by c. For example, 10
  // characters with c = 16 give 140.
  return entry.c + 284 - 16 * LineCharacters(entry.text);
}

void StartStaffRoll() {
  // An interval of 1 makes the first tick, which runs Start, come at once.
  SetInterval(ending, 1);
  F.EndingStep = kStartStep;
  F.GameMode = kModeStaffRoll;
  SetCommand(19, 576, 224, 656, 256);
  SetCommand(20, 656, 224, 736, 256);
}

void Ending_Timer() {
  // The music is not looped during the roll: track 5 plays once.
  SetInterval(MidiTimer, 0);
  // A step outside these ranges does nothing on its tick.
  if (F.EndingStep == kStartStep) Start();
  else if (F.EndingStep == kCloseStep) Close();
  else if (F.EndingStep >= kFirstRollEntry && F.EndingStep < kLogoStep) {
    if (F.EndingStep % 2 == 0) PairIn();
    else PairOut();
  }
}

}  // namespace velmora
