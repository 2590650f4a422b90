#include "shell/input.h"

#include "shell/program.h"

namespace velmora {

void Display_MouseDown(const plat::InputEvent&) {}
void Display_MouseMove(const plat::InputEvent&) {}
void Display_MouseUp(const plat::InputEvent&) {}

void Form_KeyDown(const plat::InputEvent& e) {
  // Escape ends the game at any moment.
  if (e.key == plat::key::Escape) EndProgram();
}

}  // namespace velmora
