// Portraits of the generals, 96 x 112: a look chosen from the general's number and record,
// painted in layers (background, dress, head, features, age, beard, headwear).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "draw.h"

namespace assetgen {

constexpr int kFaceWidth = 96;
constexpr int kFaceHeight = 112;
// The game's 64 x 64 face detail starts here before each general's own offset; every face is
// drawn with its eyes on the detail's middle line, shifted by that offset.
constexpr int kDetailX = 16;
constexpr int kDetailY = 18;
constexpr int kEyeLine = kDetailY + 30;

// The parts of a general's record that show in his face.
struct GeneralRecord {
  int status = 2;  // 1 lord, 2 武官, 3 文官, 4 将軍, 5 軍師, 6 将帥
  int strategy = 2, leadership = 2, politics = 2, valour = 2, virtue = 2;
  int father = 0;
  int lord = 0;  // the lord he serves at the start, 0 for none
};

// Records 1..203 from a scenario file, or derived from the lords' blocks and a hash when the
// file is missing or short.
std::array<GeneralRecord, 204> LoadGeneralRecords(const std::string& scenarioFile);

enum class Signature {
  None, RedFaceLongBeard, TigerBeard, PheasantPlumes, FeatherFan, EyePatch, LionHelmet, PurpleBeard,
  Heavy, Barbarian, Shaven, Physician
};

struct FaceLook {
  int status = 2;
  int valour = 2;
  int age = 1;  // 0 youth, 1 prime, 2 older, 3 elder
  int headShape = 0, helmet = 0, eyes = 0, brows = 0, nose = 0, mouth = 0, beard = 0;
  double faceWidth = 17, faceHeight = 22;
  Pixel skin{}, hair{}, robe{}, trim{}, metal{}, plume{}, background{};
  Signature signature = Signature::None;
  int mood = 0;  // 0 calm, 1 discontented, 2 furious
  int dx = 0, dy = 0;  // shift of the whole figure so the detail frames it
};

FaceLook ChooseLook(int number, const GeneralRecord& record);
Surface PaintFace(const FaceLook& look);

// The per-general shift of the 64 x 64 detail.
void DetailOffset(int general, int& dx, int& dy);

}  // namespace assetgen
