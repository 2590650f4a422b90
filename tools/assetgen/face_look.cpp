// Choosing a general's look: status decides dress and headwear, age decides hair and beard,
// a hash of his number picks the features, and the famous persons get their known traits.
#include "faces.h"
#include "palette.h"
#include "rng.h"

namespace assetgen {
namespace {

// Maps a general's number to the signature trait that ChooseLook applies last. Numbers 18 and 202
// share one trait. Every unlisted number gets None, which leaves the random look as drawn.
Signature SignatureOf(int number) {
  switch (number) {
    case 17: return Signature::RedFaceLongBeard;  // 関羽
    case 18: case 202: return Signature::TigerBeard;  // 張飛
    case 40: return Signature::PheasantPlumes;    // 呂布
    case 92: return Signature::FeatherFan;        // 諸葛亮
    case 32: return Signature::EyePatch;          // 夏侯惇
    case 52: return Signature::LionHelmet;        // 馬超
    case 131: return Signature::PurpleBeard;      // 孫権
    case 39: case 95: return Signature::Heavy;    // 董卓, 許褚
    case 181: return Signature::Barbarian;        // 孟獲
    case 94: return Signature::Shaven;            // 典韋
    case 169: return Signature::Physician;        // 華佗
    default: return Signature::None;
  }
}

// Listed generals get age 3, which means white hair, the longest beard choices and the brow
// furrow. ChooseLook tests the father and youth checks first, so those checks take precedence over
// this list.
bool IsElder(int number) {
  // 黄忠, 厳顔, 程普, 黄蓋, 盧植, 王允, 皇甫嵩, 朱儁, 華佗, 陶謙, 劉焉, 張昭, 韓遂, 王累, 劉表
  for (int n : {80, 84, 67, 68, 170, 171, 172, 173, 169, 24, 81, 103, 55, 89, 72})
    if (n == number) return true;
  return false;
}

// Listed generals are always painted at age 0. This list is tested before the elder list, so a
// number in both would be young.
bool IsYouth(int number) {
  // 趙雲, 周瑜, 陸遜, 孫策, 馬超, 姜維, 関興, 張苞, 曹植, 曹丕, 劉禅, 孫翊, 陸抗
  for (int n : {112, 102, 110, 66, 52, 119, 144, 187, 134, 190, 142, 132, 152})
    if (n == number) return true;
  return false;
}

// Picks an entry by the hash modulo the array length, so the same number and salt always give the
// same colour. For example, h = 7 over the five skins gives index 2.
template <std::size_t N>
Pixel Pick(const Pixel (&choices)[N], std::uint64_t h) {
  return choices[h % N];
}

}  // namespace

// Builds the description that PaintFace draws. All randomness comes from an Rng and from hashes
// seeded by the general's number, so every run gives the same portrait. Features are drawn first,
// and the signature switch comes last so it can override them.
FaceLook ChooseLook(int number, const GeneralRecord& r) {
  FaceLook look;
  Rng rng(Hash(std::uint64_t(number), 0xFACE));
  look.status = r.status;
  look.valour = r.valour;
  look.signature = SignatureOf(number);
  // Age 0..3 indexes both kBeardsByAge and kHair. A nonzero father marks a son, who is painted
  // young. Lords (1), officials (3) and strategists (5) draw their age from the range starting at
  // 1.
  if (r.father != 0 || IsYouth(number)) look.age = 0;
  else if (IsElder(number)) look.age = 3;
  else look.age = (r.status == 3 || r.status == 5 || r.status == 1) ? rng.Range(1, 2) : rng.Range(0, 2);

  look.headShape = rng.Below(4);
  look.helmet = rng.Below(4);
  look.eyes = rng.Below(4);
  look.brows = rng.Below(4);
  look.nose = rng.Below(3);
  look.mouth = rng.Below(3);
  look.faceWidth = 17.0 + rng.Between(0, 3);
  look.faceHeight = 22.0 + rng.Between(0, 3);
  // The row is the age and the column one of six draws. Values are Beard styles: 0 none, 1
  // moustache, 2 goatee, 3 full, 4 long. An age-3 general therefore always gets a full or long
  // beard, and styles 5 and 6 come only from signatures.
  static const int kBeardsByAge[4][6] = {{0, 0, 0, 0, 1, 2}, {1, 2, 2, 3, 1, 0}, {2, 3, 3, 4, 2, 1}, {4, 4, 3, 4, 4, 3}};
  look.beard = kBeardsByAge[look.age][rng.Below(6)];
  // Statuses 2, 4 and 6 are the ones Dress paints in armour. The boost turns brows 0 into 2 and
  // brows 1 into 3, both at or above the threshold Features uses for the steeper brow angle.
  if (r.status == 2 || r.status == 4 || r.status == 6)
    if (r.valour >= 5 && look.brows < 2) look.brows += 2;  // the bold get fierce brows

  static const Pixel kSkins[] = {plat::Rgb(236, 196, 150), plat::Rgb(226, 180, 134), plat::Rgb(240, 204, 164),
                                 plat::Rgb(214, 168, 120), plat::Rgb(230, 188, 146)};
  look.skin = Pick(kSkins, Hash(std::uint64_t(number), 1));
  static const Pixel kHair[4] = {plat::Rgb(34, 28, 26), plat::Rgb(48, 38, 32), plat::Rgb(120, 116, 110),
                                 plat::Rgb(214, 210, 200)};
  look.hair = kHair[std::size_t(look.age)];
  // Half of the age-2 generals get this darker grey instead of the table's grey.
  if (look.age == 2 && rng.Chance(0.5)) look.hair = plat::Rgb(80, 74, 70);

  static const Pixel kOfficialRobes[] = {plat::Rgb(40, 60, 96), plat::Rgb(46, 82, 66), plat::Rgb(92, 58, 40),
                                         plat::Rgb(84, 52, 98), plat::Rgb(60, 64, 70)};
  static const Pixel kScholarRobes[] = {plat::Rgb(214, 214, 200), plat::Rgb(170, 196, 206), plat::Rgb(196, 206, 170),
                                        plat::Rgb(120, 150, 176)};
  const LordColours lord = LordColour(r.lord);
  // Lords wear their lord colour pulled 35% towards a dark red, strategists a pale scholar robe,
  // and everyone else an official colour with its own hash salt.
  if (r.status == 1) look.robe = Mix(lord.base, plat::Rgb(90, 30, 20), 0.35);
  else if (r.status == 5) look.robe = Pick(kScholarRobes, Hash(std::uint64_t(number), 2));
  else look.robe = Pick(kOfficialRobes, Hash(std::uint64_t(number), 3));
  look.trim = r.status == 1 ? kGold : (r.status == 5 ? plat::Rgb(60, 60, 70) : Mix(lord.base, kGold, 0.3));
  // Armour: leather for the lesser, iron, blued steel, bronze or lacquered plates for the rest.
  static const Pixel kMetals[] = {plat::Rgb(120, 124, 128), plat::Rgb(70, 78, 96), plat::Rgb(150, 116, 60),
                                  plat::Rgb(52, 46, 44), plat::Rgb(128, 50, 40), plat::Rgb(96, 104, 92)};
  // Valour 1 or 2 always gives leather brown, whatever the hash.
  look.metal = r.valour <= 2 ? plat::Rgb(130, 96, 60) : Pick(kMetals, Hash(std::uint64_t(number), 5));
  static const Pixel kPlumes[] = {plat::Rgb(200, 40, 30), plat::Rgb(220, 180, 40), plat::Rgb(40, 40, 44),
                                  plat::Rgb(230, 226, 216)};
  // Generals in a lord's block (lord nonzero) take the lord colour for the plume and a 28% tinted
  // background, so retainers match their lord. The others pick from neutral lists, each with a
  // separate salt.
  look.plume = r.lord != 0 ? lord.base : Pick(kPlumes, Hash(std::uint64_t(number), 4));
  static const Pixel kNeutrals[] = {kParchment, Mix(kParchment, kJade, 0.25), Mix(kParchment, kIndigo, 0.18),
                                    Mix(kParchment, plat::Rgb(150, 110, 60), 0.25), Mix(kParchment, kLacquerRed, 0.12)};
  look.background = r.lord != 0 ? Mix(kParchment, lord.base, 0.28) : Pick(kNeutrals, Hash(std::uint64_t(number), 6));

  // Values set here replace the random ones. Changing status also changes which dress and headwear
  // PaintFace chooses.
  switch (look.signature) {
    case Signature::RedFaceLongBeard:
      look.skin = plat::Rgb(176, 62, 44);
      look.beard = 5;
      look.robe = plat::Rgb(36, 110, 64);
      look.age = 1;
      look.hair = plat::Rgb(30, 24, 22);
      break;
    case Signature::TigerBeard:
      look.skin = plat::Rgb(190, 140, 100);
      look.beard = 6;
      look.brows = 3;
      look.eyes = 3;
      break;
    case Signature::PheasantPlumes:
      look.age = 0;
      look.beard = 0;
      look.metal = plat::Rgb(170, 130, 60);
      break;
    case Signature::FeatherFan:
      look.status = 5;  // whatever his rank, he is painted as the strategist
      look.age = 1;
      look.beard = 1;
      look.robe = plat::Rgb(222, 222, 212);
      break;
    case Signature::PurpleBeard:
      look.beard = 3;
      look.hair = plat::Rgb(84, 40, 96);
      break;
    case Signature::Heavy:
      look.faceWidth = 22.5;
      look.faceHeight = 23.5;
      look.headShape = 1;
      break;
    case Signature::Barbarian:
      look.skin = plat::Rgb(168, 112, 70);
      look.robe = plat::Rgb(150, 90, 40);
      // Status 3 selects the non-armoured robe in Dress; Headwear returns before reading status
      // for this signature.
      look.status = 3;
      break;
    case Signature::Physician:
      look.status = 3;
      look.robe = plat::Rgb(96, 110, 80);
      break;
    default:
      break;
  }
  // Generals absent from the offset table get dx = dy = 0.
  DetailOffset(number, look.dx, look.dy);
  return look;
}

}  // namespace assetgen
