/*
 * Builds every styled text from repeated MojiByouga calls. Later calls paint over earlier ones, so
 * shadows and outlines go first and the main colour last. Number overloads convert with NumberText
 * and reuse the text versions. Right alignment subtracts an estimated width from X, counted in
 * characters for text and in digits for numbers.
 */
#include "draw/text_routines.h"

#include "draw/drawing.h"
#include "engine/machine.h"
#include "platform/text.h"
#include "state/conventions.h"

namespace velmora {
// Nothing is drawn at (X, Y) itself; the two copies, one pixel to either side, thicken the
// strokes.
void MojiByougaFutoi(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                     std::string_view Value) {
  MojiByouga(Target, X - 1, Y - 1, Size, Bold, Color, Value);
  MojiByouga(Target, X + 1, Y + 1, Size, Bold, Color, Value);
}

void MojiByougaFutoi(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                     std::int64_t Value) {
  MojiByougaFutoi(Target, X, Y, Size, Bold, Color, NumberText(Value));
}

// Example: Size 12 gives round(8.0) = 8 per character, so 5 characters move 40 pixels; Size 10
// gives round(6.67) = 7.
int MigiyoseShift(int Size, int L) { return L * int(RoundHalfEven(Size * 2.0 / 3.0)); }

int SuujiMigiyoseShift(int Size, std::int64_t Value) {
  int digits = 8;
  std::int64_t power = 10;
  // The first power of ten above Value sets the count: 123 stops at 1000 with 3 digits, 0..9 and
  // negative values give 1, and 10,000,000 and up give 8.
  for (int i = 1; i <= 7; ++i, power *= 10) {
    if (power > Value) {
      digits = i;
      break;
    }
  }
  return digits * int(Trunc(Size / 3.0));
}

void MojiMigiyose(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                  std::string_view Value) {
  MojiByouga(Target, X - MigiyoseShift(Size, plat::Utf16Length(Value)), Y, Size, Bold, Color,
             Value);
}

void MojiMigiyoseFutoi(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                       std::string_view Value) {
  MojiByougaFutoi(Target, X - MigiyoseShift(Size, plat::Utf16Length(Value)), Y, Size, Bold,
                  Color, Value);
}

void SuujiMigiyose(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                   std::int64_t Value) {
  MojiByouga(Target, X - SuujiMigiyoseShift(Size, Value), Y, Size, Bold, Color, Value);
}

void SuujiMigiyoseFutoi(Surface& Target, int X, int Y, int Size, bool Bold, Pixel Color,
                        std::int64_t Value) {
  MojiByougaFutoi(Target, X - SuujiMigiyoseShift(Size, Value), Y, Size, Bold, Color, Value);
}

void MojiKage(Surface& Target, int X, int Y, std::string_view Value) {
  MojiByouga(Target, X - 1, Y - 1, 11, true, kBlack, Value);
  MojiByouga(Target, X, Y, 11, true, kWhite, Value);
}

void MojiKage(Surface& Target, int X, int Y, std::int64_t Value) {
  MojiKage(Target, X, Y, NumberText(Value));
}

void MojiKageHoso(Surface& Target, int X, int Y, std::string_view Value) {
  MojiByouga(Target, X - 1, Y - 1, 10, false, kBlack, Value);
  MojiByouga(Target, X, Y, 10, false, kWhite, Value);
}

void MojiKageHoso(Surface& Target, int X, int Y, std::int64_t Value) {
  MojiKageHoso(Target, X, Y, NumberText(Value));
}

void MojiKageIro(Surface& Target, int X, int Y, int Kind, std::string_view Value) {
  MojiByouga(Target, X - 1, Y - 1, 11, true, kBlack, Value);
  MojiByouga(Target, X, Y, 11, true, Kind == 1 ? plat::Rgb(239, 168, 143) : kWhite, Value);
}

namespace {

// Nine outline copies cover every offset within one pixel, the centre included, before the inside
// colour goes on top.
void Outlined(Surface& Target, int Size, int X, int Y, std::string_view Value, Pixel outline,
              Pixel inside) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) MojiByouga(Target, X + dx, Y + dy, Size, true, outline, Value);
  MojiByouga(Target, X, Y, Size, true, inside, Value);
}

}  // namespace

void MojiFuchi(Surface& Target, int Size, int X, int Y, std::string_view Value) {
  Outlined(Target, Size, X, Y, Value, kBlack, kWhite);
}

void MojiFuchi(Surface& Target, int Size, int X, int Y, std::int64_t Value) {
  MojiFuchi(Target, Size, X, Y, NumberText(Value));
}

void MojiFuchiKuro(Surface& Target, int Size, int X, int Y, std::string_view Value) {
  Outlined(Target, Size, X, Y, Value, kWhite, kBlack);
}

void MojiFuchiHai(Surface& Target, int Size, int X, int Y, std::string_view Value) {
  Outlined(Target, Size, X, Y, Value, plat::Rgb(150, 150, 150), kWhite);
}

int xAlign(std::string_view Moji) {
  const int L = plat::Utf16Length(Moji);
  // The width is measured in the window's own font, a 9-point proportional Gothic, whose
  // half-width letters are 6 pixels wide: 6 x L - E is what the full-width letters add.
  plat::TextStyle windowFont;
  windowFont.points = 9;
  // Without a text renderer, each character is taken as 12 pixels wide.
  const int E = M().text ? M().text->Width(Moji, windowFont) : 12 * L;
  // Example with that fallback: two characters give -round(14.6) + (12 - 24) = -15 - 12 = -27.
  int result = -int(RoundHalfEven(7.3 * L)) + (6 * L - E);
  // The size check keeps substr in range; the literal is three UTF-8 bytes.
  if (Moji.size() >= 3 && Moji.substr(Moji.size() - 3) == "！") result += 4;
  return result;
}

// Linear and falling by 15/11 per unit: XX 0 gives round(281.8) = 282, and XX 10 gives
// round(268.2) = 268.
int xHenkan(int XX) { return int(RoundHalfEven((3100.0 - 15.0 * XX) / 11.0)); }

std::string HyoukaMoji(int N) {
  static constexpr const char* kGrades[] = {"", "E", "D", "C", "B", "A", "S"};
  return N >= 1 && N <= 6 ? kGrades[N] : "";
}

int HyoukaSuuji(std::string_view Text) {
  // Text that matches none of the six letters, lower case included, gives 0.
  for (int n = 1; n <= 6; ++n)
    if (Text == HyoukaMoji(n)) return n;
  return 0;
}

}  // namespace velmora
