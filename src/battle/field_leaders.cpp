// The leaders under each army's panel: the face of each general at the head of a unit, with the
// title of his post and his name on a white and black rule.
#include "battle/battle_screen.h"

#include <span>

#include "battle/field_sides.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

struct LeaderPlate {
  int slot;
  int faceX, faceY;         // cell of the 64 x 64 face
  int ruleX1, ruleX2, ruleY;  // the white rule, the black one a pixel below
  const char* title;
  int titleX, titleY, nameX, nameY;
};

constexpr LeaderPlate kAttacker[] = {
    {2, 7, 20, 32, 112, 352, "左将:", 24, 336, 62, 336},
    {1, 8, 24, 32, 128, 432, "大将:", 33, 416, 71, 416},
    {3, 7, 28, 32, 112, 464, "右将:", 24, 448, 62, 448},
    {4, 2, 30, 96, 192, 541, "軍師:", 99, 526, 135, 525},
};
// The defender's wings are mirrored: his right wing stands at the top, facing the attacker's left.
constexpr LeaderPlate kDefender[] = {
    {3, 37, 20, 656, 736, 352, "右将:", 659, 336, 695, 336},
    {1, 36, 24, 640, 736, 432, "大将:", 643, 416, 679, 416},
    {2, 37, 28, 656, 736, 464, "左将:", 659, 448, 695, 448},
    {4, 42, 30, 576, 672, 541, "軍師:", 577, 526, 615, 525},
};
// Behind his walls the defender shows his city lord alone.
constexpr LeaderPlate kCityLord[] = {
    {9, 36, 24, 640, 736, 432, "城主:", 643, 416, 679, 416},
};

void PutPlates(int lord, std::span<const LeaderPlate> plates) {
  plat::Surface& d = U.Display[2];
  for (const LeaderPlate& p : plates) {
    const int bu = F.ButaiBu[std::size_t(p.slot)][std::size_t(lord)];
    if (!IsBusho(bu)) continue;
    KaoByouga(p.faceX, p.faceY, bu, 2, 2);
    plat::DrawLine(d, p.ruleX1, p.ruleY, p.ruleX2, p.ruleY, kWhite);
    plat::DrawLine(d, p.ruleX1, p.ruleY + 1, p.ruleX2, p.ruleY + 1, kBlack);
    MojiKage(d, p.titleX, p.titleY, p.title);
    MojiKage(d, p.nameX, p.nameY, F.BuName[std::size_t(bu)]);
  }
}

}  // namespace

void PutBusho() {
  PutPlates(F.KouKun, kAttacker);
  if (IsFieldBattle())
    PutPlates(F.ShuKun, kDefender);
  else
    PutPlates(F.ShuKun, kCityLord);
}

}  // namespace velmora
