// Painting a portrait in flat tones with a soft ink line, layer by layer, the way the period's
// painted portraits are built up: ground, dress, head, features, beard, headwear.
#include <cmath>
#include <numbers>

#include "faces.h"
#include "palette.h"
#include "rng.h"

namespace assetgen {
namespace {

// Shared outline colour; the Ink helpers, eye lines and mouths all use it.
const Pixel kLine = plat::Rgb(58, 40, 32);

// Shapes with their ink line: the outline is the same shape grown by a pixel, painted first.
void InkEllipse(Surface& s, double cx, double cy, double rx, double ry, Pixel fill) {
  // The enlarged ellipse is painted first and the fill then covers all but its outer pixel ring,
  // which remains as the outline.
  FillEllipse(s, cx, cy, rx + 1, ry + 1, kLine);
  FillEllipse(s, cx, cy, rx, ry, fill);
}

// Paints the polygon four times in line colour, shifted one pixel left, right, up and down. It
// then paints the real polygon on top, leaving a one-pixel ring outside every edge.
void InkPolygon(Surface& s, const std::vector<Point>& points, Pixel fill) {
  for (const Point d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
    std::vector<Point> moved;
    for (const Point& p : points) moved.push_back({p.x + d.x, p.y + d.y});
    FillPolygon(s, moved, kLine);
  }
  FillPolygon(s, points, fill);
}

// Darkens the pixels of one colour on the far side of a vertical line: the shadow side.
void ShadeSide(Surface& s, Pixel colour, double fromX, int top, int bottom, double factor) {
  // Recolours only pixels exactly equal to `colour`, so other layers in the band are untouched.
  // Shaded pixels no longer match, so a second call does not darken them again. Rows are clamped
  // to the surface, and x runs from fromX to the right edge.
  for (int y = std::max(0, top); y < std::min(s.height(), bottom); ++y)
    for (int x = std::max(0, int(fromX)); x < s.width(); ++x)
      if (s.at(x, y) == colour) s.Set(x, y, Shade(colour, factor));
}

// Paper ground whose brightness factor is 0.95 + 0.07·n + 0.03·fibre. Since both noises lie in [0,
// 1], the factor lies in [0.95, 1.05]. The fibre noise is stretched vertically so it reads as
// streaks.
void Background(Surface& s, const FaceLook& f, unsigned seed) {
  for (int y = 0; y < kFaceHeight; ++y)
    for (int x = 0; x < kFaceWidth; ++x) {
      const double n = PeriodicNoise(x / 7.0, y / 7.0, 64, seed);
      const double fibre = PeriodicNoise(x / 1.5, y / 10.0, 128, seed + 1);
      // The vertical gradient reaches the 80% shade at y = 140; for example, row 70 is mixed
      // halfway.
      s.Set(x, y, Shade(Mix(f.background, Shade(f.background, 0.8), y / 140.0), 0.95 + 0.07 * n + 0.03 * fibre));
    }
}

// The body is a hexagon from the shoulders down to y = 114, which is below the row 112 limit used
// by the lamellar loop and the shading. Unarmoured figures get a robe and collar and return early.
void Dress(Surface& s, const FaceLook& f, double cx, double ey) {
  const double top = ey + 34;
  // Armour goes to statuses 2, 4 and 6, and to lords (status 1) with valour 5 or more.
  const bool armour = f.status == 2 || f.status == 4 || f.status == 6 || (f.status == 1 && f.valour >= 5);
  const double spread = f.signature == Signature::Heavy ? 46 : 40;
  std::vector<Point> body = {{cx - 12, top - 4}, {cx + 12, top - 4}, {cx + spread - 6, top + 8},
                             {cx + spread, 112 + 2}, {cx - spread, 112 + 2}, {cx - spread + 6, top + 8}};
  if (!armour) {
    InkPolygon(s, body, f.robe);
    ShadeSide(s, f.robe, cx + 10, int(top - 6), 112, 0.82);
    // The crossed collar: an under-robe, then the trimmed lapels.
    InkPolygon(s, {{cx - 11, top - 4}, {cx + 11, top - 4}, {cx + 1, top + 22}}, plat::Rgb(236, 230, 214));
    // The left lapel is longer (to top + 28) than the right (to top + 14), so it reads as crossing
    // over the under-robe.
    InkPolygon(s, {{cx - 12, top - 4}, {cx - 7, top - 4}, {cx + 5, top + 24}, {cx + 1, top + 28}}, f.trim);
    InkPolygon(s, {{cx + 12, top - 4}, {cx + 7, top - 4}, {cx + 1, top + 14}, {cx - 1, top + 10}}, f.trim);
    if (f.status == 1) {  // a lord's robe carries a gold roundel on each shoulder
      InkEllipse(s, cx - 26, top + 16, 5, 5, kGold);
      InkEllipse(s, cx + 26, top + 16, 5, 5, kGold);
    }
    return;
  }
  // The lamellar loop below finds the body by its exact metal colour, so nothing of that colour
  // may be painted before it.
  InkPolygon(s, body, f.metal);
  // Lamellar rows: more of them, and gold-laced, as the wearer's valour grows.
  const int rows = 3 + f.valour;
  const Pixel lace = f.valour >= 5 ? kGold : Shade(f.metal, 0.6);
  // Rows start at top + 8, four pixels apart; valour 5 gives 8 rows, reaching top + 36. Each row
  // turns metal pixels into lace. Every sixth pixel, staggered by three per row, drops a darker
  // pixel beneath to mark plate joins.
  for (int r = 0; r < rows; ++r) {
    const int y = int(top + 8 + r * 4);
    for (int x = int(cx - spread + 3); x < int(cx + spread - 3); ++x) {
      if (y >= 112) break;
      if (s.at(x, y) == f.metal) {
        s.Set(x, y, lace);
        if ((x + r * 3) % 6 == 0) s.Set(x, y + 1, Shade(f.metal, 0.7));
      }
    }
  }
  // Runs after the rows, so only plain metal darkens and the lace keeps its colour.
  ShadeSide(s, f.metal, cx + 12, int(top - 6), 112, 0.8);
  // A chest plate with a lion-mask boss for the mighty, a belt, and layered shoulder guards.
  const Pixel plate = Shade(f.metal, 1.25);
  InkPolygon(s, {{cx - 14, top + 4}, {cx + 14, top + 4}, {cx + 13, top + 26}, {cx, top + 30}, {cx - 13, top + 26}}, plate);
  // The plate is a lighter shade of metal, so it needs its own shading pass.
  ShadeSide(s, plate, cx + 1, int(top), int(top + 32), 0.85);
  ThickLine(s, cx, top + 5, cx, top + 29, 1, Shade(f.metal, 0.7));
  if (f.valour >= 4) InkEllipse(s, cx, top + 15, 4, 4, f.valour >= 5 ? kGold : Shade(f.metal, 0.7));
  // Belt four pixels tall across the body, coloured from the plume mixed 40% towards ink.
  InkPolygon(s, {{cx - spread + 4, top + 34}, {cx + spread - 4, top + 34}, {cx + spread - 4, top + 38}, {cx - spread + 4, top + 38}},
             Mix(f.plume, kInk, 0.4));
  // Guard half-width grows with valour; valour 5 gives 11 pixels.
  const double guard = 7 + f.valour * 0.8;
  const Pixel cloth = Mix(f.metal, f.plume, 0.3);
  for (int side = -1; side <= 1; side += 2) {
    const double sx = cx + side * (spread - 10);
    // Layers are drawn bottom-up, so layer 0 at top + 4 is painted last and overlaps the ones
    // below. The right side starts darker (0.85) than the left (1.0) to match the shadow side.
    for (int layer = 2; layer >= 0; --layer) {
      const double y = top + 4 + layer * 5;
      InkPolygon(s, {{sx - guard, y}, {sx + guard, y}, {sx + guard + side * 3, y + 7}, {sx - guard + side * 3, y + 7}},
                 Shade(cloth, side < 0 ? 1.0 - 0.08 * layer : 0.85 - 0.08 * layer));
    }
  }
  // The neck guard is drawn last so it sits over the top of the body and the shoulder guards.
  InkPolygon(s, {{cx - 13, top - 6}, {cx + 13, top - 6}, {cx + 11, top + 3}, {cx - 11, top + 3}}, Shade(f.metal, 0.85));
}

void Head(Surface& s, const FaceLook& f, double cx, double ey) {
  const double fw = f.faceWidth, fh = f.faceHeight;
  // fy is the face centre; its top is fy - fh and the chin fy + fh, which Beard and Headwear
  // recompute from ey.
  const double fy = ey + 3;
  // Neck and ears, then hair behind the face.
  InkPolygon(s, {{cx - 7, fy + fh - 8}, {cx + 7, fy + fh - 8}, {cx + 8, fy + fh + 10}, {cx - 8, fy + fh + 10}},
             Shade(f.skin, 0.85));
  const bool bareHead = f.signature == Signature::Shaven || f.signature == Signature::Barbarian;
  // The hair oval is painted before the face so the face covers all but its top and sides.
  if (!bareHead) InkEllipse(s, cx, fy - 4, fw + 1.5, fh - 2, f.hair);
  InkEllipse(s, cx - fw, fy + 1, 3, 5, Shade(f.skin, 0.92));
  InkEllipse(s, cx + fw, fy + 1, 3, 5, Shade(f.skin, 0.85));
  // The face: an oval, rounder or squarer by type.
  InkEllipse(s, cx, fy, fw, fh, f.skin);
  // For the squarer jaw, the inked trapezoid widens the lower face. Refilling the oval without ink
  // then erases the trapezoid's outline inside the face.
  if (f.headShape == 3 || f.signature == Signature::Heavy) {
    InkPolygon(s, {{cx - fw + 1, fy + 2}, {cx + fw - 1, fy + 2}, {cx + fw - 4, fy + fh - 3}, {cx - fw + 4, fy + fh - 3}}, f.skin);
    FillEllipse(s, cx, fy, fw, fh, f.skin);
  }
  // A wider oval centred 4 px lower keeps the chin height but widens the lower face. It has no ink
  // line.
  if (f.headShape == 1) FillEllipse(s, cx, fy + 4, fw + 1, fh - 4, f.skin);
  // Hairline: a fringe of hair over the forehead, parted in the middle.
  if (!bareHead) {
    FillPolygon(s, {{cx - fw, fy - 4}, {cx - 2, fy - fh + 2}, {cx + 2, fy - fh + 2}, {cx + fw, fy - 4},
                    {cx + fw - 3, fy - fh + 6}, {cx, fy - fh + 9}, {cx - fw + 3, fy - fh + 6}},
                f.hair);
  }
  // Runs after the fringe, so hair keeps its colour. It runs before the blush, which is why the
  // right cheek's blush starts from the 0.9 shade to match the shadow side.
  ShadeSide(s, f.skin, cx + fw * 0.45, int(fy - fh), int(fy + fh + 12), 0.9);
  const double blush = f.mood == 2 ? 0.45 : 0.12;
  FillEllipse(s, cx - fw * 0.55, fy + 7, 3.5, 2, Mix(f.skin, plat::Rgb(230, 120, 110), blush));
  FillEllipse(s, cx + fw * 0.55, fy + 7, 3.5, 2, Mix(Shade(f.skin, 0.9), plat::Rgb(230, 120, 110), blush));
}

void Eye(Surface& s, const FaceLook& f, double x, double y, bool left) {
  const Pixel white = plat::Rgb(244, 238, 226), iris = plat::Rgb(36, 26, 22);
  // Only eye type 1 slants, mirrored between the two eyes. It still uses the almond branch.
  const double slant = (f.eyes == 1 ? 0.8 : 0.0) * (left ? -1 : 1);
  switch (f.eyes) {
    case 2:  // narrow, calculating
      ThickLine(s, x - 4, y, x + 4, y - slant, 1, kLine);
      s.Set(int(x), int(y), iris);
      s.Set(int(x), int(y) + 1, iris);
      break;
    case 3:  // round, staring
      FillEllipse(s, x, y, 4, 3, kLine);
      FillEllipse(s, x, y, 3.2, 2.4, white);
      FillEllipse(s, x, y, 1.8, 1.8, iris);
      break;
    default:  // almond
      FillEllipse(s, x, y, 4, 2, white);
      // The iris is nudged half a pixel towards the nose on each side.
      FillEllipse(s, x + (left ? 0.5 : -0.5), y, 1.6, 1.8, iris);
      ThickLine(s, x - 4.5, y - 1 + slant * 0.5, x + 4.5, y - 1 - slant * 0.5, 1, kLine);
      break;
  }
}

void Features(Surface& s, const FaceLook& f, double cx, double ey) {
  // Eyes sit 0.45 face widths from the centre; a width of 18 gives 8.1 pixels.
  const double spacing = f.faceWidth * 0.45;
  const bool patch = f.signature == Signature::EyePatch;
  // With the patch, the left eye is not drawn at all; the patch and strap cover that place later.
  if (!patch) Eye(s, f, cx - spacing, ey, true);
  Eye(s, f, cx + spacing, ey, false);
  // Brows: calm, raised, fierce or heavy; a mood bends them.
  const double angle = (f.brows >= 2 ? 2.5 : 0.5) + (f.mood == 2 ? 3.5 : 0) - (f.mood == 1 ? 4.0 : 0);
  const double width = f.brows == 3 ? 2.4 : 1.4;
  const Pixel brow = f.signature == Signature::PurpleBeard ? f.hair : Shade(f.hair, 0.9);
  for (int side = -1; side <= 1; side += 2) {
    const double bx = cx + side * spacing;
    // The first point is the inner end, 5 px towards the nose. Brows 1 raise that end one pixel.
    ThickLine(s, bx - side * 5, ey - 5 - (f.brows == 1 ? 1 : 0), bx + side * 4, ey - 5 - angle, width, brow);
  }
  if (patch) {
    FillEllipse(s, cx - spacing, ey, 4.5, 3.5, kInk);
    ThickLine(s, cx - f.faceWidth, ey - 7, cx + f.faceWidth, ey - 9, 1, kInk);
  }
  // Nose.
  const Pixel shadow = Shade(f.skin, 0.78);
  if (f.nose == 0) {
    ThickLine(s, cx + 1, ey + 2, cx + 2, ey + 9, 1, shadow);
    ThickLine(s, cx - 2, ey + 10, cx + 3, ey + 10, 1, kLine);
  } else if (f.nose == 1) {
    FillEllipse(s, cx + 1, ey + 9, 3, 2, shadow);
    s.Set(int(cx - 1), int(ey + 10), kLine);
    s.Set(int(cx + 2), int(ey + 10), kLine);
  } else {
    ThickLine(s, cx, ey + 3, cx + 2, ey + 10, 1, shadow);
    ThickLine(s, cx - 1, ey + 10, cx + 3, ey + 9, 1, kLine);
  }
  // Mouth.
  const double my = ey + 16;
  const Pixel lip = Mix(f.skin, plat::Rgb(150, 60, 50), 0.5);
  // Mood 2 opens the mouth, with an inked rim, a pale upper band and a red lower band.
  if (f.mood == 2) {
    FillEllipse(s, cx, my + 1, 5, 3.5, kLine);
    FillEllipse(s, cx, my + 0.5, 4, 1.2, plat::Rgb(236, 230, 214));
    FillEllipse(s, cx, my + 2.5, 3, 1, plat::Rgb(150, 40, 40));
  } else if (f.mood == 1 || f.mouth == 2) {
    const double droop = f.mood == 1 ? 2.5 : 1.0;
    ThickLine(s, cx - 4, my + droop, cx, my, 1, kLine);
    ThickLine(s, cx, my, cx + 4, my + droop, 1, kLine);
    if (f.mood == 1) {  // a sulk: shadows under the eyes
      ThickLine(s, cx - spacing - 3, ey + 3, cx - spacing + 3, ey + 3, 1, Shade(f.skin, 0.8));
      ThickLine(s, cx + spacing - 3, ey + 3, cx + spacing + 3, ey + 3, 1, Shade(f.skin, 0.8));
    }
  } else {
    // Mouth type 0 is 8 px wide, type 1 is 6 px, and a short lip line sits beneath.
    ThickLine(s, cx - (f.mouth == 0 ? 4 : 3), my, cx + (f.mouth == 0 ? 4 : 3), my, 1, kLine);
    ThickLine(s, cx - 2, my + 1.5, cx + 2, my + 1.5, 1, lip);
  }
  // Age: lines under the eyes and beside the mouth, a furrow on the brow.
  if (f.age >= 2) {
    const Pixel line = Shade(f.skin, 0.8);
    ThickLine(s, cx - spacing - 3, ey + 4, cx - spacing + 2, ey + 5, 1, line);
    ThickLine(s, cx + spacing - 2, ey + 5, cx + spacing + 3, ey + 4, 1, line);
    ThickLine(s, cx - 7, ey + 11, cx - 6, ey + 16, 1, line);
    ThickLine(s, cx + 7, ey + 11, cx + 6, ey + 16, 1, line);
    if (f.age == 3) ThickLine(s, cx - 5, ey - 10, cx + 5, ey - 10, 1, line);
  }
}

void Beard(Surface& s, const FaceLook& f, double cx, double ey) {
  const Pixel hair = f.signature == Signature::PurpleBeard ? plat::Rgb(110, 50, 120) : f.hair;
  const double my = ey + 16;
  // Bottom of the face oval drawn by Head.
  const double chin = ey + 3 + f.faceHeight;
  auto moustache = [&] {
    InkPolygon(s, {{cx - 1, my - 3}, {cx - 7, my + 1}, {cx - 8, my + 4}, {cx - 3, my - 1}}, hair);
    InkPolygon(s, {{cx + 1, my - 3}, {cx + 7, my + 1}, {cx + 8, my + 4}, {cx + 3, my - 1}}, hair);
  };
  // Beards are painted after Features, so they cover the mouth. Style 3 repaints a lip ellipse,
  // and style 6 a dark mouth ellipse, before the moustache.
  switch (f.beard) {
    case 1:
      moustache();
      break;
    case 2:
      moustache();
      InkPolygon(s, {{cx - 3, my + 4}, {cx + 3, my + 4}, {cx + 1, chin + 6}, {cx - 1, chin + 6}}, hair);
      break;
    case 3:
      InkPolygon(s, {{cx - f.faceWidth + 2, ey + 6}, {cx - 5, my + 3}, {cx + 5, my + 3}, {cx + f.faceWidth - 2, ey + 6},
                     {cx + f.faceWidth - 5, chin}, {cx, chin + 6}, {cx - f.faceWidth + 5, chin}},
                 hair);
      FillEllipse(s, cx, my + 1, 4, 1.6, Mix(f.skin, plat::Rgb(150, 60, 50), 0.5));
      moustache();
      break;
    case 4:
    case 5: {  // long beard, down to the chest; the famous one is longer still
      // Style 5 hangs 34 px below the chin and style 4 hangs 22 px. The sides narrow at 60% of the
      // length before the tip.
      const double length = f.beard == 5 ? 34 : 22;
      InkPolygon(s, {{cx - f.faceWidth + 3, ey + 8}, {cx - 5, my + 3}, {cx + 5, my + 3}, {cx + f.faceWidth - 3, ey + 8},
                     {cx + 7, chin + length * 0.6}, {cx + 2, chin + length}, {cx - 2, chin + length}, {cx - 7, chin + length * 0.6}},
                 hair);
      for (int k = -2; k <= 2; ++k)
        ThickLine(s, cx + 3 * k, chin, cx + 1.5 * k, chin + length - 4, 1, Shade(hair, f.age == 3 ? 0.85 : 1.6));
      moustache();
      break;
    }
    // Draws 26 bristles at angles from 0.05π to 0.95π, the lower half of a circle since y grows
    // downward. Each bristle runs from faceWidth - 3 out to faceWidth + 6, 8 or 10 in turn, and
    // vertical reach is squashed to 90%.
    case 6: {  // bristling, tiger-like
      for (int k = 0; k < 26; ++k) {
        const double a = std::numbers::pi * (0.05 + 0.9 * k / 25.0);
        const double r0 = f.faceWidth - 3, r1 = f.faceWidth + 6 + (k % 3) * 2;
        ThickLine(s, cx + r0 * std::cos(a), ey + 8 + r0 * std::sin(a) * 0.9, cx + r1 * std::cos(a),
                  ey + 8 + r1 * std::sin(a) * 0.9, 2, hair);
      }
      FillEllipse(s, cx, my + 1, 4, 2, kLine);
      moustache();
      break;
    }
    default:
      break;
  }
}

void Headwear(Surface& s, const FaceLook& f, double cx, double ey) {
  // top is the upper edge of the face oval.
  const double top = ey + 3 - f.faceHeight;
  const double fw = f.faceWidth;
  // Shaven heads get nothing. Barbarians get a red band with five feathers, gold for odd k and
  // green for even; the centre feather is the tallest.
  if (f.signature == Signature::Shaven) return;
  if (f.signature == Signature::Barbarian) {
    InkPolygon(s, {{cx - fw - 2, top + 10}, {cx + fw + 2, top + 10}, {cx + fw, top + 4}, {cx - fw, top + 4}}, plat::Rgb(170, 40, 30));
    for (int k = -2; k <= 2; ++k)
      InkPolygon(s, {{cx + 6 * k - 2, top + 5}, {cx + 6 * k + 2, top + 5}, {cx + 8 * k, top - 16 + std::abs(k) * 3}}, k % 2 ? kGold : plat::Rgb(40, 100, 60));
    return;
  }
  switch (f.status) {
    // Six bead strings span from cx - fw - 4 to cx + fw + 4, each with three beads alternating
    // gold and red.
    case 1: {  // a lord: a black cap under a flat board with strings of beads at the front
      InkPolygon(s, {{cx - fw + 2, top + 12}, {cx + fw - 2, top + 12}, {cx + fw - 4, top - 4}, {cx - fw + 4, top - 4}}, kInk);
      FillRect(s, int(cx - fw + 3), int(top + 8), int(2 * fw - 6), 2, kGold);
      InkPolygon(s, {{cx - fw - 8, top - 4}, {cx + fw + 8, top - 4}, {cx + fw + 6, top - 9}, {cx - fw - 6, top - 9}}, kInk);
      FillRect(s, int(cx - fw - 6), int(top - 6), int(2 * fw + 12), 1, kGold);
      for (int k = 0; k < 6; ++k) {
        const double bx = cx - fw - 4 + k * (2 * fw + 8) / 5.0;
        for (int b = 0; b < 3; ++b) FillEllipse(s, bx, top - 1 + 3 * b, 1.1, 1.1, b % 2 ? kLacquerRed : kGoldLight);
      }
      break;
    }
    case 3:  // an official's black gauze cap with its raised back
      InkPolygon(s, {{cx - fw + 1, top + 11}, {cx + fw - 1, top + 11}, {cx + fw - 2, top + 2}, {cx - fw + 2, top + 2}}, kInk);
      InkPolygon(s, {{cx - 8, top + 3}, {cx + 8, top + 3}, {cx + 6, top - 10}, {cx - 6, top - 10}}, plat::Rgb(40, 36, 36));
      FillRect(s, int(cx - fw + 2), int(top + 9), int(2 * fw - 4), 1, Shade(kInk, 2.0));
      break;
    case 5:  // a strategist's soft scholar's cap with trailing ribbons
      InkPolygon(s, {{cx - fw, top + 11}, {cx + fw, top + 11}, {cx + fw - 3, top - 3}, {cx, top - 7}, {cx - fw + 3, top - 3}},
                 plat::Rgb(62, 88, 122));
      ThickLine(s, cx - fw + 2, top + 8, cx + fw - 2, top + 8, 2, plat::Rgb(214, 210, 196));
      ThickLine(s, cx - 1, top - 5, cx - 1, top + 7, 1, plat::Rgb(44, 64, 92));
      // The ribbon trails down to the right from the cap's edge.
      ThickLine(s, cx + fw - 2, top + 10, cx + fw + 6, top + 30, 2, plat::Rgb(62, 88, 122));
      break;
    // Every status other than 1, 3 and 5 falls here, including the armoured 2, 4 and 6.
    default: {  // a warrior's helmet with brim, cheek guards and plume
      const Pixel metal = f.metal;
      if (f.signature == Signature::LionHelmet) {
        InkEllipse(s, cx, top + 2, fw + 4, 12, plat::Rgb(200, 160, 60));
        for (int k = 0; k < 9; ++k)
          ThickLine(s, cx - fw - 4 + k * (2 * fw + 8) / 8.0, top - 6, cx - fw - 6 + k * (2 * fw + 12) / 8.0, top + 14, 2,
                    plat::Rgb(170, 110, 40));
        InkEllipse(s, cx - 6, top - 2, 2, 2, kInk);
        InkEllipse(s, cx + 6, top - 2, 2, 2, kInk);
      } else {
        // The flaps are drawn before the bowl so the bowl's brim overlaps their tops.
        if (f.helmet == 1) {  // neck flaps falling to the shoulders
          InkPolygon(s, {{cx - fw - 4, top + 10}, {cx - fw + 1, top + 10}, {cx - fw + 1, top + 30}, {cx - fw - 6, top + 28}}, Shade(metal, 0.9));
          InkPolygon(s, {{cx + fw + 4, top + 10}, {cx + fw - 1, top + 10}, {cx + fw - 1, top + 30}, {cx + fw + 6, top + 28}}, Shade(metal, 0.75));
        }
        if (f.helmet == 2) {  // a tall, pointed bowl
          InkPolygon(s, {{cx - fw - 3, top + 12}, {cx + fw + 3, top + 12}, {cx + fw - 1, top - 2}, {cx + 3, top - 14}, {cx - 3, top - 14}, {cx - fw + 1, top - 2}}, metal);
        } else {
          InkPolygon(s, {{cx - fw - 3, top + 12}, {cx + fw + 3, top + 12}, {cx + fw, top - 4}, {cx, top - 10}, {cx - fw, top - 4}}, metal);
        }
        if (f.helmet == 3) {  // horns of gilt iron
          InkPolygon(s, {{cx - 6, top + 2}, {cx - 3, top + 2}, {cx - 12, top - 16}}, kGold);
          InkPolygon(s, {{cx + 6, top + 2}, {cx + 3, top + 2}, {cx + 12, top - 16}}, kGold);
        }
        // Five ridges fan out from near the crown to the brim; the outer ones start lower.
        for (int k = -2; k <= 2; ++k) ThickLine(s, cx + k * fw / 3, top - 6 + std::abs(k) * 2, cx + k * fw / 2.4, top + 11, 1, Shade(metal, 0.75));
        InkPolygon(s, {{cx - fw - 5, top + 12}, {cx + fw + 5, top + 12}, {cx + fw + 3, top + 15}, {cx - fw - 3, top + 15}},
                   Shade(metal, 0.8));
        // Status 6 or valour 5 or more adds a gold band above the brim.
        if (f.status == 6 || f.valour >= 5) FillRect(s, int(cx - fw), int(top + 9), int(2 * fw), 2, kGold);
        // Shades only pixels of the exact metal colour. The flaps, ridges and brim are already
        // other shades and stay as drawn.
        ShadeSide(s, metal, cx + 4, int(top - 12), int(top + 16), 0.8);
      }
      if (f.signature == Signature::PheasantPlumes) {
        for (int side = -1; side <= 1; side += 2) {
          for (int k = 0; k < 40; ++k) {
            const double t = k / 39.0;
            // Each plume is 40 dots running 6 to 40 px out from the centre. Its height is
            // 30·sin(2.4t), which peaks near t = 0.65 and ends about 20 px up. Dots alternate
            // colour in runs of three.
            const double x = cx + side * (6 + 34 * t), y = top - 6 - 30 * std::sin(t * 2.4);
            FillEllipse(s, x, y, 1.6, 1.6, k % 6 < 3 ? plat::Rgb(180, 60, 30) : plat::Rgb(60, 40, 30));
          }
        }
        InkEllipse(s, cx, top - 4, 3, 3, kLacquerRed);
      } else if (f.signature != Signature::LionHelmet) {
        // Status 6 gets a 14 px plume; other helmets get 8 px.
        const double plume = 8 + (f.status == 6 ? 6 : 0);
        ThickLine(s, cx, top - 10, cx, top - 14, 2, kGold);
        InkPolygon(s, {{cx - 3, top - 13}, {cx + 3, top - 13}, {cx + 6, top - 13 - plume * 0.5}, {cx + 1, top - 13 - plume}, {cx - 4, top - 14 - plume * 0.7}},
                   f.plume);
      }
      break;
    }
  }
}

void Fan(Surface& s, double cx, double ey) {
  // The white feather fan held before the chest.
  const double fx = cx + 24, fy = ey + 52;
  for (int k = 0; k < 9; ++k) {
    // Nine feathers at angles from -2.2 to -0.92 radians. Both ends have negative sine, so the fan
    // opens upward from the grip point at (fx, fy).
    const double a = -2.2 + k * 0.16;
    InkPolygon(s, {{fx, fy}, {fx + 26 * std::cos(a - 0.08), fy + 26 * std::sin(a - 0.08)}, {fx + 28 * std::cos(a + 0.08), fy + 28 * std::sin(a + 0.08)}},
               k % 2 ? plat::Rgb(240, 236, 226) : plat::Rgb(222, 218, 206));
  }
  // The handle is drawn after the feathers and runs 16 px down from their common point.
  InkPolygon(s, {{fx - 2, fy}, {fx + 2, fy}, {fx + 4, fy + 16}, {fx, fy + 16}}, plat::Rgb(120, 80, 40));
}

}  // namespace

// Layers are painted in a fixed order and each may cover the ones before. The dress is under the
// head, beards cover the mouth, headwear covers the hair, and the fan lies over everything.
Surface PaintFace(const FaceLook& f) {
  Surface s(kFaceWidth, kFaceHeight);
  const double cx = kDetailX + 32 + f.dx;
  const double ey = kEyeLine + f.dy;
  // The paper seed depends only on skin and robe colours, kept to 16 bits. Two looks sharing both
  // colours get the same paper texture.
  Background(s, f, unsigned(Hash(std::uint64_t(f.skin), std::uint64_t(f.robe)) & 0xFFFF));
  Dress(s, f, cx, ey);
  Head(s, f, cx, ey);
  Features(s, f, cx, ey);
  Beard(s, f, cx, ey);
  Headwear(s, f, cx, ey);
  if (f.signature == Signature::FeatherFan) Fan(s, cx, ey);
  return s;
}

}  // namespace assetgen
