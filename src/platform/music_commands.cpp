/*
 * Answers text music commands by driving player_, much as a device that takes command strings
 * would. Send splits the command into words, compares the verb case-insensitively, and allows one
 * alias at a time. open claims the alias; play, stop, status, seek and close must name that alias
 * as their second word. Each reply is an mci code, and status also fills answer.
 */
#include "platform/audio.h"

#include <cctype>

namespace plat {

// Splits on whitespace, while a double-quoted word keeps its spaces: `open "a b.mid" alias m`
// gives open, a b.mid, alias, m. An unclosed quote takes the rest of the command, and i then
// passes the end, which ends the loop.
std::vector<std::string> SplitCommandWords(const std::string& command) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < command.size()) {
    while (i < command.size() && std::isspace(static_cast<unsigned char>(command[i]))) ++i;
    if (i >= command.size()) break;
    std::string word;
    if (command[i] == '"') {
      std::size_t close = command.find('"', i + 1);
      if (close == std::string::npos) close = command.size();
      word = command.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < command.size() && !std::isspace(static_cast<unsigned char>(command[i])))
        word += command[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

namespace {
std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

int MusicCommands::Send(const std::string& command, std::string& answer) {
  answer.clear();
  std::vector<std::string> w = SplitCommandWords(command);
  if (w.empty()) return mci::kUnrecognizedCommand;
  const std::string verb = Lower(w[0]);

  if (verb == "open") {
    // open <path> alias <name>
    if (w.size() != 4 || Lower(w[2]) != "alias") return mci::kUnrecognizedCommand;
    // A second open is refused while an alias is held; the path is passed exactly as written, and
    // only the alias is lowercased.
    if (!alias_.empty()) return mci::kDeviceOpen;
    if (!player_.Open(w[1])) return mci::kFileNotFound;
    alias_ = Lower(w[3]);
    return mci::kOk;
  }
  // With nothing open, every other command, even an unknown verb, reports an invalid device name.
  if (w.size() < 2 || alias_.empty() || Lower(w[1]) != alias_) return mci::kInvalidDeviceName;

  // Play fails only when the player has no track open, and that is reported as file not found.
  if (verb == "play" && w.size() == 2) return player_.Play() ? mci::kOk : mci::kFileNotFound;
  if (verb == "stop" && w.size() == 2) {
    player_.Stop();
    return mci::kOk;
  }
  if (verb == "close" && w.size() == 2) {
    player_.Close();
    // Clearing the alias is what lets the next open succeed.
    alias_.clear();
    return mci::kOk;
  }
  if (verb == "status" && w.size() == 3 && Lower(w[2]) == "mode") {
    // IsPlaying can itself stop a track whose length has passed, so asking for the mode also
    // updates it.
    answer = player_.IsPlaying() ? "playing" : "stopped";
    return mci::kOk;
  }
  if (verb == "seek" && w.size() == 4 && Lower(w[2]) == "to" && Lower(w[3]) == "start") {
    player_.SeekToStart();
    return mci::kOk;
  }
  // Known verbs with the wrong number of words or the wrong words also end here.
  return mci::kUnrecognizedCommand;
}

}  // namespace plat
