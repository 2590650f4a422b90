// The face files: 1..203 for the generals, and the special pictures 205..209.
#include "assets.h"
#include "faces.h"
#include "palette.h"

namespace assetgen {
namespace {

void Save(AssetSet& out, int n, Surface face) { out.pictures["pic/" + std::to_string(n) + ".bmp"] = std::move(face); }

Surface UpsideDown(const Surface& face) {
  Surface out(face.width(), face.height());
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) out.Set(face.width() - 1 - x, face.height() - 1 - y, face.at(x, y));
  return out;
}

}  // namespace

void AddFaces(AssetSet& out, const std::string& scenarioFile) {
  const auto records = LoadGeneralRecords(scenarioFile);
  for (int n = 1; n <= 203; ++n) {
    // 201 and 203 are later portraits of 123 and 143; 202 is a second record of 18.
    const int person = n == 201 ? 123 : n == 203 ? 143 : n == 202 ? 18 : n;
    FaceLook look = ChooseLook(person, records[std::size_t(person)]);
    DetailOffset(n, look.dx, look.dy);
    if (n == 201) {  // the soldier who took to his books: a scholar's cap over the same face
      look.status = 5;
      look.robe = plat::Rgb(60, 80, 110);
    }
    if (n == 203) look.age = std::min(3, look.age + 1);
    Save(out, n, PaintFace(look));
  }
  // 205: the usurper, who has no record: a lord's crown on a cold, heavy face.
  GeneralRecord usurper;
  usurper.status = 1;
  usurper.valour = 3;
  FaceLook look = ChooseLook(205, usurper);
  look.background = Mix(kLacquerBlack, kIndigo, 0.5);
  look.robe = plat::Rgb(40, 30, 50);
  look.eyes = 2;
  look.brows = 2;
  look.beard = 2;
  look.mood = 1;
  Save(out, 205, PaintFace(look));
  // 206: general 75 in his own proposal scene, grave.
  look = ChooseLook(75, records[75]);
  look.mood = 1;
  Save(out, 206, PaintFace(look));
  // 207 discontented and 208 furious: general 40.
  look = ChooseLook(40, records[40]);
  look.mood = 1;
  Save(out, 207, PaintFace(look));
  look.mood = 2;
  look.background = Mix(look.background, plat::Rgb(200, 60, 40), 0.35);
  Save(out, 208, PaintFace(look));
  // 209: general 89 hanging upside down from the city gate.
  Save(out, 209, UpsideDown(PaintFace(ChooseLook(89, records[89]))));
}

}  // namespace assetgen
