// Input events as the game receives them on its screen picture.
#pragma once

namespace plat {

// Key codes are the old virtual-key numbers the game compares with.
namespace key {
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int G = 71;
}  // namespace key

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

struct InputEvent {
  enum class Kind { MouseDown, MouseMove, MouseUp, KeyDown };
  Kind kind = Kind::MouseMove;
  MouseButton button = MouseButton::None;
  int x = 0, y = 0;  // coordinates on the screen picture, not the window
  int key = 0;
  bool shift = false, ctrl = false;
};

const char* KindName(InputEvent::Kind kind);
const char* ButtonName(MouseButton button);

}  // namespace plat
