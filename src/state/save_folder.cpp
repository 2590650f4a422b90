/*
 * Maps a player's file name, written with backslashes as the old game gave it, onto a path under
 * one chosen folder, and makes that path's folders on the way. The folder is the game folder when
 * the process can write both its dat2 and dat subfolders, and otherwise the user's data folder.
 * PlayerFolder caches the choice and makes it afresh only when Launch().folder changes.
 */
#include "state/save_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "state/launch.h"

namespace velmora {
namespace {

// Creates every prefix that ends just before a slash, then the whole path; a folder that already
// exists counts as made. Starting at 1 means the empty prefix in front of a leading slash is never
// tried.
bool MakeFolders(const std::string& path) {
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

std::string UserDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/velmora/";
  const char* home = std::getenv("HOME");
  // With HOME unset or empty, the folder falls under the current directory.
  return std::string(home != nullptr && home[0] ? home : ".") + "/.local/share/velmora/";
}

// The folder chosen for the game folder now in use.
const std::string& PlayerFolder() {
  static std::string gameFolder, chosen;
  if (chosen.empty() || gameFolder != Launch().folder) {
    gameFolder = Launch().folder;
    const bool writable = ::access((gameFolder + "dat2").c_str(), W_OK) == 0 &&
                          ::access((gameFolder + "dat").c_str(), W_OK) == 0;
    chosen = writable ? gameFolder : UserDataFolder();
  }
  return chosen;
}

}  // namespace

std::string PlayerFilePath(std::string_view relative) {
  std::string name(relative);
  for (char& c : name)
    if (c == '\\') c = '/';
  const std::string path = PlayerFolder() + name;
  const std::size_t slash = path.rfind('/');
  // The file's own folder is made here, so a later write can open the path. A name with no slash
  // makes none.
  if (slash != std::string::npos) MakeFolders(path.substr(0, slash));
  return path;
}

}  // namespace velmora
