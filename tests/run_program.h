// Runs one of the built programs with arguments, without a shell, and collects its exit status
// and what it wrote (standard output and error together).
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "test_folder.h"

struct ProgramRun {
  int status = -1;
  std::string output;
};

inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& outputFile) {
  ProgramRun run;
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(outputFile);
  std::stringstream s;
  s << in.rdbuf();
  run.output = s.str();
  return run;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A copy of the built game folder, so that runs in parallel never share a lock or a save.
class GameCopy : public TestFolder {
 public:
  GameCopy() {
    std::filesystem::copy(VELMORA_GAME_DIR, path(), std::filesystem::copy_options::recursive);
  }
  std::string Program(const std::string& name = "velmora") const { return *this / name; }
};
