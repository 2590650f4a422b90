// The date box over the map's top-left corner is framed like the side panel's boxes, not like a
// dialog window: it is part of the background, which the panel frame is made for.
#include <gtest/gtest.h>

#include "draw/ui.h"
#include "game_fixture.h"
#include "map/main_map.h"
#include "screens/command_buttons.h"
#include "state/new_game.h"

namespace {

using plat::Pixel;
using plat::Rgb;
using velmora::F;
using velmora::U;

// Every pixel of the tile sheet names its own place, so a copied cell tells where it came from.
Pixel SheetAt(int sx, int sy) { return Rgb(sx, sy, 7); }

struct DateBoxTest : GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    U.Chip[9].Resize(192, 192);
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 192; ++x) U.Chip[9].Set(x, y, SheetAt(x, y));
    U.Chip[0].Resize(192, 192);
    U.Chip[2].Resize(192, 192);
    U.Chip[3].Resize(528, 544);
    U.Chip[3].Fill(Rgb(10, 200, 30));
    U.Chip[8].Resize(192, 192);
    velmora::ShokiZahyou();
    velmora::ShokiCommandButtons();
  }

  // A pixel inside cell (cx, cy) of the background, and the pixel of the sheet piece at (sx, sy)
  // it should have come from.
  static Pixel Cell(int cx, int cy) { return U.Display[2].at(16 * cx + 5, 16 * cy + 9); }
  static Pixel Piece(int sx, int sy) { return SheetAt(sx + 5, sy + 9); }
  static Pixel Tile(int t) { return Piece(16 * (t % 12), 16 * (t / 12)); }
};

TEST_F(DateBoxTest, TheDateBoxHasThePanelFrame) {
  velmora::MainGamen();
  struct Expected {
    int cx, cy;
    Pixel pixel;
    const char* what;
  } cells[] = {
      {2, 2, Tile(28), "top-left corner"},   {7, 2, Tile(29), "top-right corner"},
      {2, 4, Tile(40), "bottom-left corner"}, {7, 4, Tile(41), "bottom-right corner"},
      {3, 2, Tile(43), "top edge"},          {6, 2, Tile(43), "top edge"},
      {3, 4, Tile(42), "bottom edge"},       {6, 4, Tile(42), "bottom edge"},
      {2, 3, Piece(64, 40), "left side"},    {7, 3, Piece(80, 40), "right side"},
      {3, 3, Piece(72, 40), "inside"},       {6, 3, Piece(72, 40), "inside"},
  };
  for (const Expected& e : cells)
    EXPECT_EQ(Cell(e.cx, e.cy), e.pixel) << e.what << " at cell " << e.cx << "," << e.cy;
}

}  // namespace
