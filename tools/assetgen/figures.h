// Small figures shared by the sheets and scene pictures: soldiers in a few poses, the city
// gate, and the lacquered 64 x 64 command button with its kanji.
#pragma once

#include <string>

#include "draw.h"

namespace assetgen {

enum class Pose { Spear, BowDrawn, BowLoosed, Climbing, Ram, Standing };

struct SoldierLook {
  Pixel armour;
  Pixel trim;
  Pixel helmet;
  bool facingRight = true;
  double scale = 1.0;  // 1.0 fills a 32 x 32 cell
  Pose pose = Pose::Spear;
  int stride = 0;      // 0..3 walking frame
};

// Draws a soldier standing on the bottom of the w-wide cell at (x, y), then outlines it in ink.
// The cell must be white where nothing else is drawn, so the silhouette can be made from it.
void DrawSoldier(Surface& s, int x, int y, int w, int h, const SoldierLook& look);

// The gate of a city wall, 96 x 64 (a 32-high roof over a 32-high body), on white.
void DrawGate(Surface& s, int x, int y);

// A 64 x 64 lacquered command button with a two-character title; `dim` greys it out.
void DrawCommandButton(Surface& s, int x, int y, const std::string& title, Pixel lacquer, bool dim = false);

}  // namespace assetgen
