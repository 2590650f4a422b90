/*
 * Fills the fixed display and rule tables of a new game: each status's name and colour, and the
 * colours of its five ability labels. It also sets each proposal's cost and name, and the
 * personality types' values and policy patterns. ShokiTables runs the three setters, which take no
 * input and write only F.
 */
#include <cstddef>

#include "platform/surface.h"
#include "state/form1.h"
#include "state/new_game.h"

namespace velmora {
namespace {

// Colours are built at compile time through plat::Rgb, so the table values below are constants.
constexpr i32 Colour(int r, int g, int b) { return i32(plat::Rgb(r, g, b)); }

constexpr i32 kPink = Colour(255, 152, 159);
constexpr i32 kYellow = Colour(223, 224, 143);
constexpr i32 kCream = Colour(255, 240, 191);
constexpr i32 kTeal = Colour(159, 216, 207);
constexpr i32 kDimmed = Colour(143, 112, 111);

void SetStatuses() {
  const char* const names[7] = {"", "君主", "武官", "文官", "将軍", "軍師", "将帥"};
  const i32 colours[7] = {0, kCream, kPink, kYellow, kPink, kYellow, kTeal};
  for (int s = 1; s <= 6; ++s) {
    F.MibunName[s] = names[s];
    F.MibunColor[s] = colours[s];
  }
  // Per status, the colours of the labels 将軍 武勇 軍師 政才 人徳: an ability that matters for
  // the status is lit, the rest are dimmed.
  const i32 P = kPink, Y = kYellow, C = kCream, G = kDimmed;
  // Row s belongs to status s, and its columns follow labels 1..5. Row 0 only keeps the index
  // equal to the status number. Status 2 (武官), for example, lights only its second label, 武勇.
  const i32 labels[7][5] = {{},
                            {P, P, G, Y, C},
                            {G, P, G, G, G},
                            {G, G, G, Y, G},
                            {P, P, G, G, G},
                            {G, G, Y, Y, G},
                            {P, P, Y, Y, G}};
  for (int s = 1; s <= 6; ++s)
    for (int label = 1; label <= 5; ++label) F.NouryokuColor[label][s] = labels[s][label - 1];
}

void SetProposals() {
  // Every proposal 1..43 costs 300 unless one of the lines below raises it.
  for (int p = 1; p <= 43; ++p) F.SingenHi[p] = 300;
  F.SingenHi[18] = 500;
  F.SingenHi[22] = 500;
  F.SingenHi[30] = 1000;
  F.SingenHi[35] = 500;
  F.SingenHi[37] = 1000;

  // Names are cleared first, so a proposal missing from the list below (7..16, for one) shows
  // empty text rather than what a previous game left.
  for (std::string& name : F.SingenName) name.clear();
  const struct {
    int number;
    const char* name;
  } names[] = {{1, "引き抜き"}, {2, "城壁破壊"}, {3, "同盟破棄"}, {4, "離間の計"},
               {5, "流言"},     {6, "暗殺"},     {17, "同盟締結"}, {18, "二虎競食"},
               {19, "偽手紙"},  {22, "檄文"},    {24, "決死隊"},   {25, "決死隊"},
               {26, "決死隊"},  {27, "決死隊"},  {30, "金援助"},   {31, "兵援助"},
               {33, "失脚"},    {34, "温州みかん"}, {35, "異民族"}, {36, "巡幸"},
               {37, "宮殿造営"}, {39, "引き抜き"}, {41, "引き抜き"}, {43, "一斉下野"}};
  for (const auto& [number, name] : names) F.SingenName[number] = name;
}

void SetPersonalities() {
  // Entry 0 of each column is unused; types run 1..5.
  const i16 mokuhyou[6] = {0, 10, 7, 5, 3, 5};
  const i16 hei[6] = {0, 2, 3, 1, 4, 3};
  const i16 sentou[6] = {0, 2, 4, 5, 3, 6};
  for (int t = 1; t <= 5; ++t) {
    F.SeikakuMokuhyou[t] = mokuhyou[t];
    F.SeikakuHei[t] = hei[t];
    F.SeikakuSentou[t] = sentou[t];
  }
  // Per type, the policy pattern each draw 1..10 gives: the k-th digit of the type's text.
  const char* const naisei[6] = {"", "1111223456", "1122334456", "1234445668", "1233345567",
                                 "1233447788"};
  // Digit k of type t's text is the pattern for draw k. For type 3, draw 10, the digit is '8', and
  // pattern 8, "0100", turns on policy 2 alone. Every digit is 1..8, so each names a row of
  // patterns.
  for (int t = 1; t <= 5; ++t)
    for (int k = 1; k <= 10; ++k) F.SeikakuNaisei[k][t] = i16(naisei[t][k - 1] - '0');
  // Per pattern, which of the four policies are on.
  const char* const patterns[9] = {"",     "1111", "1100", "1001", "0110",
                                   "1101", "1110", "1000", "0100"};
  // NaiseiPattern is indexed pattern first, then policy, whereas SeikakuNaisei is indexed draw
  // first, then type.
  for (int p = 1; p <= 8; ++p)
    for (int k = 1; k <= 4; ++k) F.NaiseiPattern[p][k] = i16(patterns[p][k - 1] - '0');
}

}  // namespace

void ShokiTables() {
  SetStatuses();
  SetProposals();
  SetPersonalities();
}

}  // namespace velmora
