// Sound effects and the music device. Effects play asynchronously on one channel: a new effect cuts
// the one playing. Music is driven by text commands in the manner of the old media interface
// ("open <path> alias bgm", "play bgm", "stop bgm", "close bgm", "status bgm mode",
// "seek bgm to start"). Nothing here ever stops the game: without a device, a file or a soundfont,
// the commands fail quietly and the game goes on in silence.
#pragma once

#include <string>
#include <vector>

namespace plat {

// What a music back end must do for one open track.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual bool Open(const std::string& path) = 0;
  virtual void Close() = 0;
  virtual bool Play() = 0;  // from the current position
  virtual void Stop() = 0;  // keeps the position
  virtual void SeekToStart() = 0;
  virtual bool IsPlaying() = 0;
};

// Error codes returned for commands, in the old interface's numbering where one exists.
namespace mci {
constexpr int kOk = 0;
constexpr int kUnrecognizedCommand = 261;
constexpr int kInvalidDeviceName = 263;
constexpr int kFileNotFound = 275;
constexpr int kDeviceOpen = 289;
}  // namespace mci

// Interprets the text commands for a single alias and drives a MusicPlayer.
class MusicCommands {
 public:
  explicit MusicCommands(MusicPlayer& player) : player_(player) {}
  // Returns 0 on success or an error code; `answer` receives the reply of a status command.
  int Send(const std::string& command, std::string& answer);

 private:
  MusicPlayer& player_;
  std::string alias_;  // empty while nothing is open
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Plays a WAV file; a new effect cuts the one playing. A missing file plays nothing.
  virtual void PlayEffect(const std::string& path) = 0;
  virtual void StopEffect() = 0;
  virtual int SendMusicCommand(const std::string& command, std::string& answer) = 0;
};

// Splits a command into words; a word in double quotes may hold spaces (a path).
std::vector<std::string> SplitCommandWords(const std::string& command);

}  // namespace plat
