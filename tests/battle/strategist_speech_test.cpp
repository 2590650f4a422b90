// The strategist's words on the speech window: his rows higher up the plate than a general's,
// the plan's caption under them, and over a proposal the bar with the turns it needs; all on the
// left for the defender, whose face stands on the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "battle/speech.h"
#include "battle/speech_window.h"
#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "field/plans.h"
#include "game_fixture.h"
#include "scenes/speech_lines.h"
#include "speech_box.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/modes.h"
#include "test_folder.h"

namespace {

using namespace velmora;

constexpr int kKou = 1, kShu = 2;
constexpr int kKouStrategist = 10, kShuStrategist = 20, kKouCommander = 11;
constexpr plat::Pixel kShadow = plat::Rgb(127, 168, 175);
constexpr plat::Pixel kGround = plat::Rgb(1, 2, 3);  // what the window held before the words

constexpr Box kRows{0, 56, kSpeechW - 1, 108};
constexpr Box kCaption{0, 110, kSpeechW - 1, kSpeechH - 1};

class StrategistSpeech : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::filesystem::create_directory(game.path() + "/speech");
    game.Write("speech/strategists.txt",
               "# proposals\n902\t4\t敵の士気を\t挫きまする\n"
               "# the victim\n922\t4\tくっ、士気が…\n"
               "# carried out\n996\t4\t足下には気を付けねばの\n");
    Launch().folder = game.path() + "/";
    LoadSpeechLines();
    Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
    F.KouKun = kKou;
    F.ShuKun = kShu;
    F.ButaiBu[4][kKou] = kKouStrategist;
    F.ButaiBu[4][kShu] = kShuStrategist;
    F.ButaiBu[1][kKou] = kKouCommander;
    for (int bu : {kKouStrategist, kShuStrategist, kKouCommander}) F.BuKuchou[bu] = 4;
    SetKeiryakuTables();
    U.ChipT.Resize(kSpeechW, kSpeechH);
  }
  void TearDown() override {
    LoadSpeechLines();
    GameFixture::TearDown();
  }
  // `side` acts with `plan` (turns left) and its strategist says `mode`; the player is the
  // attacker unless `playerDefends`.
  void Say(int mode, int side, int plan, int turns = 2, bool playerDefends = false) {
    F.MyKun = playerDefends ? kShu : kKou;
    F.KoudouKun = u8(side);
    F.AiteKun = side == kKou ? kShu : kKou;
    F.Keiryaku[side] = i16(plan);
    F.KeiryakuJunbi[side] = i16(turns);
    F.GameMode = i16(mode);
    F.HanashiteKun = u8(side);
    F.SelBu = u8(side == kKou ? kKouStrategist : kShuStrategist);
    U.ChipT.Fill(kGround);
    GunsiSerifu();
  }
  // The caption `text` as the window writes it, compared with what stands under the rows.
  bool CaptionReads(int x, const std::string& text) {
    plat::Surface expected;
    expected.Resize(kSpeechW, kSpeechH);
    expected.Fill(kGround);
    MojiFuchi(expected, kSpeechTextSize, x, 114, text);
    for (int y = kCaption.y1; y <= kCaption.y2; ++y)
      for (int xx = 0; xx < kSpeechW; ++xx)
        if (expected.at(xx, y) != U.ChipT.at(xx, y)) return false;
    return true;
  }
  TestFolder game;
};

TEST_F(StrategistSpeech, AProposalShowsItsRowsItsCaptionAndItsTurns) {
  Say(kModePlanProposed + 2, kKou, 2, 2);
  const Box words = Where(kWhite, kRows), shadow = Where(kShadow, kRows);
  ASSERT_FALSE(words.empty());
  EXPECT_GE(words.x1, 140);
  EXPECT_LT(words.x1, 144);
  EXPECT_GE(words.y1, 60);
  EXPECT_LT(words.y1, 64);
  EXPECT_GE(words.y2, 76) << "two rows";
  EXPECT_LT(words.y2, 92);
  EXPECT_EQ(shadow.y2, words.y2 + 1) << "the shadow one pixel under";
  EXPECT_TRUE(CaptionReads(140, "計略：士気減小"));

  // The bar over the other half of the window, and the turns written on it.
  const Box bar = Where(kBlack, {0, 0, kSpeechW - 1, 45});
  EXPECT_EQ(bar.x1, 148);
  EXPECT_EQ(bar.x2, 284);
  EXPECT_LE(bar.y1, 30);
  EXPECT_GE(bar.y2, 37);
  EXPECT_EQ(U.ChipT.at(148, 37), kBlack);
  EXPECT_EQ(U.ChipT.at(284, 30), kBlack);
  const Box turns = Where(kWhite, {0, 20, kSpeechW - 1, 45});
  ASSERT_FALSE(turns.empty());
  EXPECT_GE(turns.x1, 164);
  plat::Surface expected;
  expected.Resize(kSpeechW, kSpeechH);
  expected.Fill(kGround);
  plat::FillBox(expected, 148, 30, 284, 37, kBlack);
  MojiFuchi(expected, kSpeechTextSize, 164, 25, "所要ターン数：2");
  for (int y = 20; y <= 45; ++y)
    for (int x = 0; x < kSpeechW; ++x)
      ASSERT_EQ(expected.at(x, y), U.ChipT.at(x, y)) << x << "," << y;
}

TEST_F(StrategistSpeech, TheDefendersStrategistSpeaksOnTheLeft) {
  Say(kModePlanProposed + 2, kShu, 2, 3, true);
  const Box words = Where(kWhite, kRows);
  ASSERT_FALSE(words.empty());
  EXPECT_GE(words.x1, 28);
  EXPECT_LT(words.x1, 32);
  EXPECT_LT(words.x2, 188);
  EXPECT_TRUE(CaptionReads(28, "計略：士気減小"));
  const Box bar = Where(kBlack, {0, 0, kSpeechW - 1, 45});
  EXPECT_EQ(bar.x1, 36);
  EXPECT_EQ(bar.x2, 172);
  EXPECT_GE(Where(kWhite, {0, 20, kSpeechW - 1, 45}).x1, 52);
}

TEST_F(StrategistSpeech, CaptionsByPlanAndOccasion) {
  // Taking the castle is, for its own lord, cutting the enemy's supplies.
  Say(kModePlanCarriedOut, kShu, 10);
  EXPECT_TRUE(CaptionReads(28, "計略：絶補給路"));
  Say(kModePlanCarriedOut, kKou, 10);
  EXPECT_TRUE(CaptionReads(140, "計略：城奪取")) << "the caption keeps its place";
  // Only a proposal carries the bar.
  EXPECT_TRUE(Where(kBlack, {0, 0, kSpeechW - 1, 45}).empty());
  // The one long line takes the rows three pixels to the left.
  const Box words = Where(kWhite, kRows);
  EXPECT_GE(words.x1, 137);
  EXPECT_LT(words.x1, 140);

  // The victim answers in his own words: no caption.
  F.AiteKun = kShu;
  Say(kModePlanVictim + 2, kKou, 2);
  F.HanashiteKun = kShu;
  F.SelBu = kShuStrategist;
  U.ChipT.Fill(kGround);
  GunsiSerifu();
  EXPECT_FALSE(Where(kWhite, kRows).empty());
  EXPECT_TRUE(Where(kWhite, kCaption).empty());
}

}  // namespace
