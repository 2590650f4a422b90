// The victory and defeat epilogues: lines typed two characters a step over the dimmed map, then
// the question with the はい / いいえ buttons moved into the map.
#include "scenes/epilogues.h"

#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "platform/utf8.h"
#include "screens/war_aftermath.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The three lords with an epilogue of their own, by their own general's number.
constexpr int kLiuBei = 16, kCaoCao = 31, kSunJian = 65;
constexpr plat::Pixel kGridColour = plat::Rgb(50, 50, 40);

void TypeLines(const std::vector<std::string>& lines) {
  plat::Surface& d = U.Display[1];
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int length = LineCharacters(lines[i]);
    // The line keeps its pace to the end: once whole it is drawn again with its sound, so a
    // long line and a short one take the same time per character.
    for (int k = 2; k <= 2 * length; k += 2) {
      MojiFuchi(d, 24, 44, 80 + 40 * int(i), TypedPrefix(lines[i], k));
      KoukaOn(19);
      GazouTensou(U.Display[0], 16, 16, 544, 544, d, 16, 16);
      Matsu(F.NaiseiWait / 13);
    }
    Matsu(500);
  }
}

void AskQuestion(const char* question) {
  plat::Surface& d = U.Display[1];
  SetCommand(19, 200, 488, 280, 520);
  SetCommand(20, 280, 488, 360, 520);
  MojiFuchi(d, 14, 160, 456, question);
  PutWCom(19);
  PutWCom(20);
  MojiKage(d, 218, 489, "はい");
  MojiKage(d, 292, 489, "いいえ");
  GazouTensou(U.Display[0], 16, 16, 544, 544, d, 16, 16);
}

void Epilogue(const std::vector<std::string>& lines, const char* question) {
  EpilogueGrid(true);
  GazouTensou(U.Display[1], 16, 16, 528, 544, U.Display[0], 16, 16);
  TypeLines(lines);
  AskQuestion(question);
}

}  // namespace

int LineCharacters(std::string_view line) {
  int n = 0;
  for (std::size_t pos = 0; pos < line.size(); ++n) plat::NextCodePoint(line, pos);
  return n;
}

std::string TypedPrefix(std::string_view line, int k) {
  std::size_t pos = 0;
  for (int n = 0; n < k && pos < line.size(); ++n) plat::NextCodePoint(line, pos);
  return std::string(line.substr(0, pos));
}

std::vector<std::string> VictoryLines() {
  const std::string Y = std::to_string(F.Nen);
  const std::string N = KunName(F.MyKun);
  switch (F.KunBu[F.MyKun]) {
    case kLiuBei:
      return {"中山靖王・劉勝の末孫として", "漢朝再興を目指した男、劉備", "ついに宿願を果たす",
              "義弟、関羽・張飛をはじめ、", "彼の人徳に惹かれて集まった",
              "数多の武将により、彼の治世は", "必ずや民を安寧に導くだろう"};
    case kCaoCao:
      return {"董卓打倒の檄を発し、", "陳留に兵を挙げてより" + Y + "年", "乱世の奸雄、曹操",
              "ついに天下を手中にす", "乱世の終わった今、", "治世の能臣としての",
              "彼の力量が発揮されるだろう"};
    case kSunJian:
      return {"兵法家・孫子の末裔に生まれ、", "一介の役人から身を起こす",
              "董卓打倒に応じてより" + Y + "年", "孫堅、ついに覇業を成す",
              "後継者に恵まれた孫家の治世は", "策・権の時代を経て", "盤石な物となるのである"};
    default:
      // The space and the comma are the half-width ones the line has always had.
      return {"黄巾の乱以後、天下麻の如く乱れ、", "群雄、各地に割拠す",
              "覇権を握らんと争い " + Y + "年､", "一人の男が勝ち名乗りを上げる",
              "その男の名、" + N, "戦乱の世は終わり、" + N + "による", "新しき時代が始まる…"};
  }
}

std::vector<std::string> DefeatLines() {
  std::vector<std::string> lines = {KunName(F.MyKun) + "、志半ばにして倒れる"};
  // The aftermath has already taken the player out of the count: one left is the conqueror.
  if (F.TurnSuu == 1) {
    lines.push_back("広大な中国大陸は、");
    lines.push_back(KunName(F.KouKun) + "によって統一された…");
  } else {
    lines.push_back("大陸の覇権を握るのは、");
    lines.push_back("一体、誰なのか…？");
  }
  return lines;
}

void EpilogueGrid(bool onScreen) {
  // The first grid covers the map to 544; the one redrawn under the changed question reaches
  // 558 in both directions, over the whole 16..560 square.
  plat::Surface& d = onScreen ? U.Display[0] : U.Display[1];
  const int last = onScreen ? 560 : 558, across = onScreen ? 544 : 560;
  for (int y = 16; y <= last; y += 2) plat::DrawLine(d, 16, y, across, y, kGridColour);
  for (int x = 16; x <= (onScreen ? 544 : 558); x += 2) plat::DrawLine(d, x, 16, x, 560, kGridColour);
}

void End_jyunnbi() { Epilogue(VictoryLines(), kStaffRollQuestion); }
void Zenmetsu_jyunnbi() { Epilogue(DefeatLines(), kTitleQuestion); }

}  // namespace velmora
