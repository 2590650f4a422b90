// The mouse and the keys on the screen.
#pragma once

#include "platform/input.h"

namespace velmora {

void Display_MouseDown(const plat::InputEvent& e);
void Display_MouseMove(const plat::InputEvent& e);
void Display_MouseUp(const plat::InputEvent& e);
void Form_KeyDown(const plat::InputEvent& e);

}  // namespace velmora
