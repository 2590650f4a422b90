#include "platform/screenshots.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "platform/image_io.h"
#include "platform/whole_file.h"

namespace plat {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The pictures folder as xdg-user-dirs writes it: XDG_PICTURES_DIR="$HOME/Pictures".
std::string PicturesFolderFromUserDirs(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  // A small file of the desktop's; read as every file is, so a pipe or device there never
  // holds F12.
  std::string text, why;
  if (!ReadRegularFile(config + "/user-dirs.dirs", 64u << 10, text, why)) return "";
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    // "$HOME/" alone means the home folder itself: the user turned the folder off.
    if (value.empty() || value.front() != '/' || value == home || value == home + "/") return "";
    return value;
  }
  return "";
}

}  // namespace

std::string ScreenshotFolder() {
  const std::string home = Env("HOME");
  std::string pictures = Env("XDG_PICTURES_DIR");
  if (pictures.empty()) pictures = PicturesFolderFromUserDirs(home);
  if (pictures.empty()) pictures = home + "/Pictures";
  return pictures + "/velmora";
}

std::string SaveScreenshot(const Surface& picture, const std::string& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder + ": " + ec.message();
    return "";
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  // Two shots in one second get -2, -3, ...; an older shot is never written over.
  std::string path = folder + "/velmora_" + stamp + ".png";
  for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
    path = folder + "/velmora_" + stamp + "-" + std::to_string(n) + ".png";
  if (!SavePng(path, picture)) {
    error = "cannot write " + path;
    return "";
  }
  return path;
}

}  // namespace plat
