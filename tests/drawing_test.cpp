// The copy and text routines of the screens, and the faces.
#include <gtest/gtest.h>

#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/pictures.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "game_fixture.h"
#include "platform/image_io.h"
#include "state/launch.h"

namespace {

using velmora::F;
using velmora::U;

// It adds nothing to GameFixture; each test draws into the shared displays of U and sets fields of
// F.
struct DrawingTest : GameFixture {};

TEST_F(DrawingTest, MasuTensouOfTheWholeScreenCopiesEveryPixel) {
  U.Display[1].Fill(plat::Rgb(1, 2, 3));
  // Cells are 16 pixels, so the far corner 48,36 is pixel 768,576, the whole screen that the loops
  // below check.
  velmora::MasuTensou(1, 0, 0, 0, 48, 36);
  for (int y = 0; y < 576; ++y)
    for (int x = 0; x < 768; ++x) ASSERT_EQ(U.Display[0].at(x, y), plat::Rgb(1, 2, 3));
}

TEST_F(DrawingTest, MasuTensouTakesHalfCells) {
  U.Display[1].Fill(plat::Rgb(9, 9, 9));
  // The last two arguments are the far corner in cells, not a size: x from 2.5 to 3 cells and y
  // from 1 to 2 cells give this rectangle. Each check below sits on its edge or one pixel outside
  // it.
  velmora::MasuTensou(1, 0, 2.5, 1, 3, 2);  // pixels 40..47 by 16..31
  EXPECT_EQ(U.Display[0].at(39, 16), 0u);
  EXPECT_EQ(U.Display[0].at(40, 16), plat::Rgb(9, 9, 9));
  EXPECT_EQ(U.Display[0].at(47, 31), plat::Rgb(9, 9, 9));
  EXPECT_EQ(U.Display[0].at(48, 31), 0u);
  EXPECT_EQ(U.Display[0].at(40, 32), 0u);
}

TEST(TextRoutines, RightAlignedNumbersShiftByTheirDigits) {
  struct Case {
    std::int64_t value;
    int digits;
  } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {1000000, 7}, {9999999, 7}, {10000000, 8},
               {-5, 1}};
  for (const Case& c : cases) {
    // Per digit, size 12 shifts 4 and size 11 shifts 3. The minus sign is not counted, so -5
    // shifts as one digit.
    EXPECT_EQ(velmora::SuujiMigiyoseShift(12, c.value), 4 * c.digits) << c.value;
    EXPECT_EQ(velmora::SuujiMigiyoseShift(11, c.value), 3 * c.digits) << c.value;
  }
  // Here each character counts round(2 × size / 3), so size 12 gives 8 per character and two
  // characters give 16.
  EXPECT_EQ(velmora::MigiyoseShift(11, 3), 3 * 7);  // round(22 / 3) = 7
  EXPECT_EQ(velmora::MigiyoseShift(12, 2), 2 * 8);
}

TEST_F(DrawingTest, EmptyTextDrawsNothing) {
  // Drawing on a surface changes its generation counter, so an unchanged value shows that neither
  // routine wrote a pixel for empty text.
  const std::uint64_t before = U.Display[1].generation();
  velmora::MojiByouga(U.Display[1], 10, 10, 11, true, plat::Rgb(255, 255, 255), "");
  velmora::MojiFuchi(U.Display[1], 12, 10, 10, "");
  EXPECT_EQ(U.Display[1].generation(), before);
}

TEST_F(DrawingTest, NumbersGetASpaceForTheirSign) {
  // Zero and positive numbers get a leading space where a negative one has its minus sign.
  EXPECT_EQ(velmora::NumberText(120), " 120");
  EXPECT_EQ(velmora::NumberText(0), " 0");
  EXPECT_EQ(velmora::NumberText(-7), "-7");
}

TEST(TextRoutines, GradeLettersAndBack) {
  const char* letters[] = {"", "E", "D", "C", "B", "A", "S", ""};
  for (int n = 0; n <= 7; ++n) {
    EXPECT_EQ(velmora::HyoukaMoji(n), letters[n]) << n;
    // Only grades 1 to 6 read back. An empty or unknown letter reads back as 0.
    if (n >= 1 && n <= 6) {
      EXPECT_EQ(velmora::HyoukaSuuji(letters[n]), n);
    }
  }
  EXPECT_EQ(velmora::HyoukaMoji(-1), "");
  EXPECT_EQ(velmora::HyoukaSuuji("Z"), 0);
  EXPECT_EQ(velmora::HyoukaSuuji(""), 0);
}

TEST(TextRoutines, xHenkanRoundsToTheNearest) {
  // Each expected value is the nearest whole number to the fraction beside it, so 281.8 rounds up
  // and 280.45 and 145.45 round down.
  EXPECT_EQ(velmora::xHenkan(0), 282);    // 281.8
  EXPECT_EQ(velmora::xHenkan(1), 280);    // 280.45
  EXPECT_EQ(velmora::xHenkan(100), 145);  // 145.45
}

TEST_F(DrawingTest, xAlignMovesAFullWidthLineFurtherThanAHalfWidthOne) {
  const int full = velmora::xAlign("曹操");
  const int half = velmora::xAlign("ab");
  // Two full-width characters are wider than two half-width ones, so their line starts further
  // left, at a smaller x.
  EXPECT_LT(full, half);
  EXPECT_EQ(velmora::xAlign(""), 0);
}

TEST_F(DrawingTest, AlternativeFacesFollowTheirRules) {
  // By the table, general 40 turns to 207 at BuFuman 15 but not 14. He turns to 208 with window
  // 20000 or 12000 or SenKeitai 2, yet stays 40 in mode 496. General 75 is 206 in mode 260 even
  // with the upside-down mark, which otherwise gives 209.
  struct Case {
    int bu, fuman, mode, window, keitai;
    bool sakasa;
    int picture;
  } cases[] = {
      {40, 0, 0, 1000, 0, false, 40},    {40, 15, 0, 1000, 0, false, 207},
      {40, 14, 0, 1000, 0, false, 40},   {40, 15, 0, 20000, 0, false, 208},
      {40, 0, 0, 12000, 0, false, 208},  {40, 0, 0, 1000, 2, false, 208},
      {40, 15, 496, 20000, 2, false, 40}, {75, 0, 260, 1000, 0, false, 206},
      {75, 0, 0, 1000, 0, false, 75},    {12, 0, 0, 1000, 0, true, 209},
      {75, 0, 260, 1000, 0, true, 206},
  };
  for (const Case& c : cases) {
    // F starts fresh for each case, so only the five fields set below differ between cases.
    F = velmora::Form1{};
    F.BuFuman[40] = std::int16_t(c.fuman);
    F.GameMode = std::int16_t(c.mode);
    F.WindowState = std::int16_t(c.window);
    F.SenKeitai = std::int16_t(c.keitai);
    F.SakasaFlg = c.sakasa;
    EXPECT_EQ(velmora::FacePictureNumber(c.bu), c.picture) << "general " << c.bu;
  }
}

TEST_F(DrawingTest, AMissingFaceShowsAnEmptyFaceInItsFrame) {
  velmora::Launch().folder = folder.path() + "/";  // no pictures here
  U.Display[1].Fill(plat::Rgb(200, 200, 200));
  // Cell 10,10 is pixel 160,160, the frame's corner. Seventy pixels right of it the grey fill is
  // untouched, so the framed face ends before that.
  velmora::KaoByouga(10, 10, 12, 1, 2);
  EXPECT_EQ(U.Display[1].at(160, 160), 0u);                           // the black frame
  EXPECT_EQ(U.Display[1].at(162, 162), plat::Rgb(255, 255, 255));     // the white line
  EXPECT_EQ(U.Display[1].at(192, 192), plat::Rgb(48, 40, 34));        // the empty face
  EXPECT_EQ(U.Display[1].at(160 + 70, 160), plat::Rgb(200, 200, 200));
}

TEST_F(DrawingTest, TheDetailOfAFaceIsShiftedByItsGeneralsOffset) {
  int dx = 0, dy = 0;
  velmora::FaceDetailOffset(181, dx, dy);
  EXPECT_EQ(dx, -11);
  EXPECT_EQ(dy, 12);
  // General 1 has no offset, and this call sets both outputs to 0 over the earlier -11 and 12.
  velmora::FaceDetailOffset(1, dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
}


TEST_F(DrawingTest, TheMessageWindowFaceFollowsTheUpsideDownMarkToo) {
  plat::Surface plain(140, 140), marked(140, 140);
  velmora::DrawFacePlus(plain, 0, 0, 12);
  F.SakasaFlg = true;
  velmora::DrawFacePlus(marked, 0, 0, 12);
  plat::Surface upsideDown;
  ASSERT_TRUE(plat::LoadBmp(std::string(VELMORA_GAME_DIR) + "/pic/209.bmp", upsideDown));
  // The face sits 8 pixels in from the given corner. With the mark set it is picture 209, the same
  // upside-down face chosen in the table above.
  EXPECT_EQ(marked.at(8 + 48, 8 + 56), upsideDown.at(48, 56));
  EXPECT_NE(plain.pixels(), marked.pixels());
}

// A logo, button or face that is missing or damaged is drawn as a blank, as the sheets are, and
// named once per file however often it is drawn.
TEST(Pictures, AMissingOrDamagedPictureIsNamedOncePerFile) {
  GameCopy game;
  // Every picture load reads Launch().folder, so its old value is kept here and put back once the
  // messages are captured.
  const std::string folder = velmora::Launch().folder;
  velmora::Launch().folder = game.path() + "/";
  std::filesystem::remove(game / "pic/zel.bmp");
  game.Write("pic/com.bmp", "BM cut short");
  game.Put("pic/1.bmp", TestFolder::Stand::Pipe);
  testing::internal::CaptureStderr();
  plat::Surface into;
  // Each bad file is loaded three times, so a message that appears once and never again shows it
  // is named once per file, not once per load.
  for (int round = 0; round < 3; ++round)
    for (const char* file : {"pic\\zel.bmp", "pic\\com.bmp", "pic\\1.bmp"})
      EXPECT_FALSE(velmora::LoadPicture(file, into)) << file;
  const std::string said = testing::internal::GetCapturedStderr();
  velmora::Launch().folder = folder;
  for (const char* file : {"pic/zel.bmp: cannot open", "pic/com.bmp: truncated header",
                           "pic/1.bmp: is a pipe"}) {
    const std::size_t first = said.find(file);
    EXPECT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(file, first + 1), std::string::npos) << said;
  }
}

}  // namespace
