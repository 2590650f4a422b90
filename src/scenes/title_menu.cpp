/*
 * Draws the title menu into U.Display[1] over the window image copied from U.ChipT: a box behind
 * the line of F.SaveSlot, then the three save-slot lines and the new-game line. SlotLordName reads
 * a slot's lord and then his general through two range checks, and returns an empty name when
 * either fails, which the menu then shows as an empty slot. NameCharacters counts characters so
 * that a name can pick its column.
 */
#include "scenes/title_menu.h"

#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "state/form1.h"

#include <string>

namespace velmora {

std::string SlotLordName(int s) {
  const int kun = F.SlotKun[std::size_t(s)];
  if (kun < 1 || kun > kKunLast) return "";
  const int bu = F.SlotKunBu[std::size_t(kun)][std::size_t(s)];
  if (bu < 1 || bu > kBushoLast) return "";
  return F.BuName[std::size_t(bu)];
}

int NameCharacters(std::string_view text) {
  int n = 0;
  for (const unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void TitleClickSaibyouga() {
  GazouTensou(U.Display[1], 128, 144, 304, 240, U.ChipT, 0, 0);
  const int x = 160;
  // Slot 3 boxes the new-game line at y 240 with a narrower box; slots 0..2 start at 272 and sit
  // 32 apart, so slot 2's box is at 336.
  const int y = F.SaveSlot == 3 ? 240 : 272 + 32 * F.SaveSlot;
  const int right = F.SaveSlot == 3 ? x + 141 : x + 237;
  plat::FillBox(U.Display[1], x + 3, y + 3, right, y + 21, plat::Rgb(207, 192, 175));

  static constexpr const char* kEmptySlot[3] = {"ファイル１", "ファイル２", "ファイル３"};
  for (int s = 0; s <= 2; ++s) {
    const int line = 276 + 32 * s;
    const std::string name = SlotLordName(s);
    if (name.empty()) {
      MojiFuchi(U.Display[1], 13, 248, line, kEmptySlot[s]);
      continue;
    }
    const int nen = F.SlotNen[std::size_t(s)], tsuki = F.SlotTsuki[std::size_t(s)];
    MojiFuchi(U.Display[1], 13, NameCharacters(name) == 3 ? 180 : 190, line, name);
    MojiFuchi(U.Display[1], 13, nen >= 10 ? 247 : 252, line, nen);
    MojiFuchi(U.Display[1], 13, 284, line, "年目");
    MojiFuchi(U.Display[1], 13, tsuki >= 10 ? 327 : 332, line, tsuki);
    MojiFuchi(U.Display[1], 13, 364, line, "月");
  }
  MojiFuchi(U.Display[1], 13, 192, 244, "はじめから");
}

}  // namespace velmora
