// A general's words on the speech window: the line for (GameMode, his speech style) written
// beside his face.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Chooses the lines of SelBu for GameMode and writes them on ChipT.
void BushoSerifu();

// The strategist's words (modes 901..999) on ChipT: the plan's caption, the turns a proposal
// needs, and his lines.
void GunsiSerifu();

// The lines SelBu speaks for GameMode, every name filled in; empty when he has none.
std::vector<std::string> SpeakersLines();

// Writes the speech shown to the run's trace: its mode, speaker, side and lines, so a scripted
// battle can be read back without its pictures.
void TraceSpeech(const std::vector<std::string>& lines);

}  // namespace velmora
