// The battle's messages: the speech window slides onto the battle field or the city wall.
#pragma once

namespace velmora {

// Field battle: the message pushes the battle picture down, with its sound and maybe a shake.
void MsgSlide();
// Siege: the speech window slides in from the speaker's side, and out again.
void MsgSlide2();
void MsgSlide3();

}  // namespace velmora
