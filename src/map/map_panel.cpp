// The frames of the map and its side panel, the panel's fixed labels and a lord's figures.
#include "map/map_panel.h"

#include <string>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "map/map_text.h"
#include "state/form1.h"

namespace velmora {
namespace {

// The side panel's four boxes, on cells: the lord, the command message box, the economy with
// its policies, the troops. Neighbouring boxes share a row of frame.
struct Box {
  int x1, y1, x2, y2;
};
constexpr Box kMapFrame = {0, 0, 34, 35};
constexpr Box kPanelBoxes[] = {{34, 0, 47, 8}, {34, 8, 47, 17}, {34, 17, 47, 26}, {34, 26, 47, 35}};

constexpr plat::Pixel kLabelShade = plat::Rgb(79, 64, 63);

void Label(int x, int y, int size, std::string_view text) {
  MojiByouga(U.Display[2], x + 1, y + 1, size, true, kLabelShade, text);
  MojiByouga(U.Display[2], x, y, size, true, plat::Rgb(255, 255, 255), text);
}

// Names in the lord box stand centred in the room after the "：".
constexpr int kNameCentre = 728;

void CentredName(int y, std::string_view text) {
  PanelText(kNameCentre - MapTextWidth(11, text) / 2, y, text);
}

}  // namespace

void MakeBase() {
  makewaku(2, kMapFrame.x1, kMapFrame.y1, kMapFrame.x2, kMapFrame.y2);
  for (const Box& b : kPanelBoxes) makewaku(2, b.x1, b.y1, b.x2, b.y2);
}

void MainString() {
  static constexpr const char* kLordLabels[4] = {"君", "本", "領", "名"};
  for (int i = 0; i < 4; ++i) {
    Label(664, 28 + 24 * i, 11, kLordLabels[i]);
    Label(688, 28 + 24 * i, 11, "：");
  }
  Label(568, 296, 11, "金");
  Label(672, 296, 11, "（");
  Label(744, 296, 11, "）");
  Label(568, 320, 11, "支配");
  Label(660, 320, 11, "開発");
  Label(568, 356, 13, "統治");
  Label(664, 356, 13, "徴兵");
  Label(568, 388, 13, "城壁");
  Label(664, 388, 13, "訓練");
  Label(568, 440, 13, "総兵数");
  Label(644, 440, 13, "/");
  Label(684, 440, 13, "訓練");
  Label(568, 476, 13, "攻撃兵");
  Label(688, 476, 13, "部隊");
  Label(568, 508, 13, "守備兵");
  Label(688, 508, 13, "部隊");
  Label(608, 536, 13, "（");
  Label(688, 536, 13, "部隊");
  Label(728, 536, 13, "）");
}

void KunshuData(int Kun1) {
  if (Kun1 < 1 || Kun1 > kKunLast) return;
  const std::size_t k = std::size_t(Kun1);
  CentredName(27, F.BuName[F.KunBu[k]]);
  const int capital = F.KunHonkyo[k];
  if (capital >= 1 && capital <= kToshiLast) CentredName(51, F.ToshiName[std::size_t(capital)]);
  PanelNumber(707, 75, F.KunToshiSuu[k]);
  PanelNumber(707, 99, F.KunMeisei[k]);
  PanelNumber(623, 295, F.KunKane[k]);
  PanelNumber(703, 295, F.KunNaiseiHi[k]);
  PanelNumber(623, 319, F.KunSihai[k]);
  PanelNumber(715, 319, F.KunKaihatsu[k]);
  PanelNumber(625, 439, F.KunSouHeiK[k]);
  PanelNumber(653, 439, F.KunHeiMaxK[k]);
  PanelNumber(723, 439, F.KunKunren[k]);
  ToshiHeiHyouji(Kun1);
}

std::string ToshiHeiText(int Kun1) {
  if (Kun1 < 1 || Kun1 > kKunLast) return "";
  const std::size_t k = std::size_t(Kun1);
  const int cities = F.KunToshiSuu[k];
  // A lord just beaten may hold no city for a moment: there is nothing to share out.
  if (cities <= 0) return "";
  const int units = F.KunShubiHei[k] / 1000;
  const int rest = units % cities;
  const std::string perCity = std::to_string(F.KunToshiHei[k]);
  if (rest == 0) return perCity;
  const std::string fraction = std::to_string(rest) + "／" + std::to_string(cities);
  if (F.KunToshiHei[k] == 0) return fraction;
  return perCity + " " + fraction;
}

void ToshiHeiHyouji(int Kun1) {
  const std::string text = ToshiHeiText(Kun1);
  if (text.empty()) return;
  // Ends before "部隊", however long the fraction.
  PanelText(684 - MapTextWidth(11, text), 536, text);
}

}  // namespace velmora
