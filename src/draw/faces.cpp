#include "draw/faces.h"

#include <string>

#include "draw/drawing.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/war_fields.h"

namespace velmora {
namespace {

constexpr int kFaceW = 96, kFaceH = 112;
// Where the 64 x 64 detail starts in every face before the general's own shift; the faces are
// painted with their eyes on its middle line.
constexpr int kDetailX = 16, kDetailY = 18;

struct Offset {
  int bu, dx, dy;
};
constexpr Offset kDetailOffsets[] = {
    {2, -12, 9},  {3, -8, 4},   {5, 0, -8},    {7, -6, 8},    {9, -6, 4},    {16, 8, 4},
    {17, 8, 2},   {18, 6, 0},   {21, -4, 4},   {22, -12, -6}, {29, 3, -6},   {31, 0, -4},
    {32, 2, 0},   {33, -8, -2}, {34, 4, 0},    {35, 0, 2},    {36, 10, 1},   {39, -4, 0},
    {46, 0, -6},  {52, -6, 0},  {53, -8, 0},   {59, -3, -14}, {65, 3, -2},   {67, 0, -8},
    {68, 4, 0},   {69, 0, 8},   {70, 0, -4},   {73, 6, -4},   {76, 10, 0},   {77, -5, -4},
    {81, 3, -10}, {82, 4, 4},   {84, 0, 8},    {85, 0, -10},  {88, 8, -4},   {91, -15, 6},
    {102, -10, -10}, {104, 3, 3}, {107, 4, 2},  {110, -6, 2},  {112, 8, 3},   {115, 10, 0},
    {116, 3, 3},  {117, 4, -8}, {119, 4, 2},   {121, -4, 0},  {122, -10, 4}, {127, 3, 0},
    {128, -4, 0}, {131, -6, -6}, {139, 6, -3}, {144, 0, -8},  {155, -4, -2}, {160, 0, -8},
    {169, -10, 0}, {174, 10, 0}, {175, -8, 4}, {176, -12, 0}, {178, 8, 4},   {179, -8, 4},
    {180, 8, -6}, {181, -11, 12}, {182, -3, 6}, {184, -2, 2}, {193, -9, 4},
};

// A missing picture shows an empty face: a dark panel of the face's size, so frames still fit.
void LoadFace(int number) {
  if (!LoadPicture("pic\\" + std::to_string(number) + ".bmp", U.HChip)) {
    U.HChip.Resize(kFaceW, kFaceH);
    U.HChip.Fill(plat::Rgb(48, 40, 34));
  }
}

void GradedFrame(plat::Surface& target, int left, int top, int right, int bottom) {
  for (int t = 1; t <= 6; ++t)
    plat::DrawBox(target, left + t, top + t, right - t, bottom - t,
                  plat::Rgb(42 * t, 32 * t, 26 * t));
}

}  // namespace

int FacePictureNumber(int Bu1) {
  // The last rule that applies wins.
  int number = Bu1;
  if (Bu1 == 40) {
    if (F.BuFuman[40] > 14) number = 207;
    if (IsFieldBattle() || F.WindowState == kWindowFieldBattle || F.WindowState == kWindowWarStart) number = 208;
    if (F.GameMode == kModeWarResultOnce) number = 40;
  }
  if (F.SakasaFlg) number = 209;
  if (Bu1 == 75 && F.GameMode == kModeProposalPut) number = 206;
  return number;
}

void FaceDetailOffset(int Bu1, int& dx, int& dy) {
  dx = dy = 0;
  for (const Offset& o : kDetailOffsets)
    if (o.bu == Bu1) {
      dx = o.dx;
      dy = o.dy;
    }
}

void KaoByouga(int CX, int CY, int Bu1, int DNo, int Style) {
  LoadFace(FacePictureNumber(Bu1));
  plat::Surface& d = U.Display[std::size_t(DNo)];
  const int x = 16 * CX, y = 16 * CY;
  switch (Style) {
    case 1:
      plat::DrawBox(U.HChip, 2, 2, 93, 109, 0);
      plat::DrawBox(U.HChip, 1, 1, 94, 110, 0);
      GazouTensou(d, x + 1, y + 1, 94, 110, U.HChip, 1, 1);
      break;
    case 0:
      GazouTensou(d, x + 1, y + 1, 94, 110, U.HChip, 1, 1);
      GradedFrame(d, x - 6, y - 6, x + 101, y + 117);
      break;
    case 2: {
      int dx = 0, dy = 0;
      FaceDetailOffset(Bu1, dx, dy);
      GazouTensou(d, x, y, 64, 64, U.HChip, kDetailX + dx, kDetailY + dy);
      for (int t = 0; t <= 4; ++t) plat::DrawBox(d, x + t, y + t, x - t + 64, y - t + 64, 0);
      plat::DrawBox(d, x + 2, y + 2, x + 62, y + 62, plat::Rgb(255, 255, 255));
      break;
    }
    default:
      break;
  }
}

void DrawFacePlus(plat::Surface& Target, int PX, int PY, int Bu1) {
  // General 40 keeps his battle face in every message window but the one where he loses his
  // last city; while general 89's marked proposal is on, every face shows him upside down.
  int number = Bu1 == 40 && F.GameMode != kModeLastCityLost ? 208 : Bu1;
  if (F.SakasaFlg) number = 209;
  LoadFace(number);
  const int x = 16 * PX, y = 16 * PY;
  GazouTensou(Target, x + 8, y + 8, kFaceW, kFaceH, U.HChip, 0, 0);
  GradedFrame(Target, x + 2, y + 2, x + 109, y + 125);
}

}  // namespace velmora
