// Screenshots the player takes with F12: a PNG of the window's picture in the pictures folder.
#pragma once

#include <string>

#include "platform/surface.h"

namespace plat {

// The folder for the game's screenshots: "velmora" in the desktop's pictures folder
// ($XDG_PICTURES_DIR, else the one named in the user's user-dirs.dirs, else ~/Pictures).
std::string ScreenshotFolder();

// Writes `picture` as a PNG named by the local date and time into `folder` (made when missing),
// never over an older shot. Returns the file's path, or empty with `error` set.
std::string SaveScreenshot(const Surface& picture, const std::string& folder, std::string& error);

}  // namespace plat
