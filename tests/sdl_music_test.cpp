// The real music device: FluidSynth through SDL_mixer on SDL's dummy audio driver, with a track
// short enough to watch it end and start again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/sdl_audio.h"
#include "test_folder.h"

namespace {

// A format-0 MIDI file: one piano note of a quarter second, then the end of the track.
std::string ShortMidi() {
  const unsigned char track[] = {0x00, 0xC0, 0x00,        // program 0
                                 0x00, 0x90, 60,   100,   // note on
                                 0x81, 0x70, 0x80, 60, 0,  // 240 ticks later (0.25 s), note off
                                 0x00, 0xFF, 0x2F, 0x00};  // end of track
  std::string midi = "MThd";
  midi += std::string("\0\0\0\x06\0\0\0\x01\x01\xE0", 10);  // format 0, 1 track, 480 per beat
  midi += "MTrk";
  midi += std::string("\0\0\0", 3) + char(sizeof track);
  midi.append(reinterpret_cast<const char*>(track), sizeof track);
  return midi;
}

TEST(SdlMusic, AFinishedTrackSaysStoppedAndPlaysAgainFromTheStart) {
  const char* font = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  if (!std::filesystem::exists(font)) GTEST_SKIP() << "no soundfont: " << font;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TestFolder folder;
  folder.Write("short.mid", ShortMidi());
  {
    plat::AudioOptions options;
    options.soundFont = font;
    std::unique_ptr<plat::AudioDevice> audio = plat::OpenSdlAudio(options);
    std::string answer;
    ASSERT_EQ(audio->SendMusicCommand("open \"" + (folder / "short.mid") + "\" alias bgm", answer), 0);
    ASSERT_EQ(audio->SendMusicCommand("play bgm", answer), 0);
    audio->SendMusicCommand("status bgm mode", answer);
    EXPECT_EQ(answer, "playing");

    // The synthesiser lets the last notes ring out, so a track stops a few seconds after its end.
    auto waitFor = [&](const std::string& wanted) {
      for (int i = 0; i < 200; ++i) {
        audio->SendMusicCommand("status bgm mode", answer);
        if (answer == wanted) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      return false;
    };
    EXPECT_TRUE(waitFor("stopped")) << "the track never ended";
    audio->SendMusicCommand("seek bgm to start", answer);
    audio->SendMusicCommand("play bgm", answer);
    audio->SendMusicCommand("status bgm mode", answer);
    EXPECT_EQ(answer, "playing");
    EXPECT_TRUE(waitFor("stopped")) << "the second time it never ended";
    EXPECT_EQ(audio->SendMusicCommand("close bgm", answer), 0);
    audio->PlayEffect(folder / "missing.wav");  // a missing effect is silence, not a failure
  }
  plat::CloseSdlAudio();
}

// A folder where a track should be crashed the music library; a pipe would have held the game for
// ever. Music and effects alike are refused unread and play as silence.
TEST(SdlMusic, WhatIsNoFileIsSilenceNotACrashOrAHang) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TestFolder folder;
  {
    std::unique_ptr<plat::AudioDevice> audio = plat::OpenSdlAudio(plat::AudioOptions{});
    for (const auto& stand : TestFolder::kStands) {
      folder.Put("bg2.mid", stand.stand);
      folder.Put("se5.wav", stand.stand);
      std::string answer;
      const int opened =
          audio->SendMusicCommand("open \"" + (folder / "bg2.mid") + "\" alias bgm", answer);
      EXPECT_NE(opened, 0) << stand.reason;
      audio->SendMusicCommand("play bgm", answer);
      audio->SendMusicCommand("close bgm", answer);
      audio->PlayEffect(folder / "se5.wav");
    }
  }
  plat::CloseSdlAudio();
}

TEST(SdlMusic, ABadSoundFontCostsOneLineAndTurnsTheMusicOff) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TestFolder folder;
  folder.Write("short.mid", ShortMidi());
  folder.Write("notes.sf2", "these are not instruments");
  folder.Write("wave.sf2", std::string("RIFF\x04\0\0\0WAVE", 12));
  const std::string cases[] = {folder / "missing.sf2", folder / "notes.sf2", folder / "wave.sf2",
                               folder.path(), ""};
  for (const std::string& font : cases) {
    std::vector<std::string> lines;
    plat::AudioOptions options{font, 100, 100,
                               [&](const std::string& line) { lines.push_back(line); }};
    {
      std::unique_ptr<plat::AudioDevice> audio = plat::OpenSdlAudio(options);
      std::string answer;
      const std::string open = "open \"" + (folder / "short.mid") + "\" alias bgm";
      EXPECT_NE(audio->SendMusicCommand(open, answer), 0) << font;
    }
    plat::CloseSdlAudio();
    ASSERT_EQ(lines.size(), 1u) << font;
    EXPECT_NE(lines[0].find("the music is off"), std::string::npos) << lines[0];
    if (!font.empty()) {
      EXPECT_NE(lines[0].find(font), std::string::npos) << lines[0];
    }
  }
}

}  // namespace
