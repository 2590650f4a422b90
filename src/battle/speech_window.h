// The speech window: a 320 x 160 picture of a speaker's face, name and words, composed in ChipT
// and slid onto the screen by the battle and the siege.
#pragma once

namespace velmora {

// The speech window on the screen; its picture is composed at (0, 0) of ChipT.
inline constexpr int kSpeechX = 224, kSpeechY = 96, kSpeechW = 320, kSpeechH = 160;

// Gives ChipT room for a speech window when a screen has left it smaller.
void EnsureSpeechCanvas();
// Composes a framed, lined speech picture on the cells (PX, PY)..(PXX, PYY) of ChipT.
void MakeWindowChipT(int PX, int PY, int PXX, int PYY, int Naka);
// Composes the current message's window in ChipT by GameMode.
void NewMsg();

}  // namespace velmora
