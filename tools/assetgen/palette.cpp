#include "palette.h"

namespace assetgen {

LordColours LordColour(int lord) {
  // Hues far enough apart to tell at 16 x 32; the famous houses keep their customary colours
  // (Cao Cao blue, Liu Bei green, Sun Jian red, Dong Zhuo black, Yuan Shao yellow).
  static const Pixel kBase[16] = {
      plat::Rgb(150, 146, 140),  // none
      plat::Rgb(206, 206, 214),  // 1 公孫瓚: white horse silver
      plat::Rgb(226, 186, 36),   // 2 袁紹
      plat::Rgb(104, 178, 228),  // 3 孔融
      plat::Rgb(40, 148, 64),    // 4 劉備
      plat::Rgb(236, 124, 30),   // 5 韓馥
      plat::Rgb(134, 132, 44),   // 6 陶謙
      plat::Rgb(40, 72, 204),    // 7 曹操
      plat::Rgb(58, 54, 58),     // 8 董卓
      plat::Rgb(168, 112, 68),   // 9 馬騰
      plat::Rgb(156, 212, 58),   // 10 劉繇
      plat::Rgb(228, 104, 168),  // 11 袁術
      plat::Rgb(124, 28, 44),    // 12 王朗
      plat::Rgb(214, 38, 36),    // 13 孫堅
      plat::Rgb(28, 150, 148),   // 14 劉表
      plat::Rgb(132, 58, 172),   // 15 劉焉
  };
  const int k = lord >= 0 && lord <= 15 ? lord : 0;
  const Pixel base = kBase[k];
  return {base, NotWhite(Mix(base, kWhite, 0.45)), Mix(base, kBlack, 0.5)};
}

}  // namespace assetgen
