// A fresh temporary folder for one test, removed at its end.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class TestFolder {
 public:
  TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }

  // What may stand where a game file should be, and a word its refusal must give.
  enum class Stand { Folder, Pipe, Huge, EndlessDevice };
  struct StandCase {
    Stand stand;
    const char* reason;
  };
  static constexpr StandCase kStands[] = {{Stand::Folder, "folder"},
                                          {Stand::Pipe, "pipe"},
                                          {Stand::Huge, "too large"},
                                          {Stand::EndlessDevice, "device"}};

  // Puts one in place of the file `name`: a folder, a pipe no one writes to (reading it would
  // wait for ever), a 1 GB file (sparse, so it costs no disk) or a link to /dev/zero.
  void Put(const std::string& name, Stand stand) const {
    const std::string p = *this / name;
    std::filesystem::remove(p);
    switch (stand) {
      case Stand::Folder: std::filesystem::create_directory(p); break;
      case Stand::Pipe: mkfifo(p.c_str(), 0644); break;
      case Stand::Huge:
        std::ofstream(p, std::ios::binary).put('1');
        std::filesystem::resize_file(p, std::uintmax_t(1) << 30);
        break;
      case Stand::EndlessDevice: std::filesystem::create_symlink("/dev/zero", p); break;
    }
  }

 private:
  std::string path_;
};
