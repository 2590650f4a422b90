// placeholder replaced below
#include "assets.h"
#include "palette.h"
namespace assetgen {
void AddFaces(AssetSet& out, const std::string&) {
  for (int n = 1; n <= 209; ++n) {
    if (n == 204) continue;
    Surface s(96, 112);
    s.Fill(LordColour(n % 16).base);
    out.pictures["pic/" + std::to_string(n) + ".bmp"] = std::move(s);
  }
}
}  // namespace assetgen
