// Reading a program run's state dump and trace in the program tests: a whole-number field, a
// row of an array, and where the screens a script shoots are kept.
#pragma once

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A whole-number field of the dump; -99999 when it is not there.
inline int Field(const std::string& dump, const std::string& name) {
  std::smatch m;
  const std::regex field("\"" + name + "\":(-?[0-9]+)");
  if (!std::regex_search(dump, m, field)) return -99999;
  return std::stoi(m[1]);
}

inline std::vector<int> Numbers(const std::string& list) {
  std::vector<int> values;
  std::istringstream in(list);
  for (std::string v; std::getline(in, v, ',');) values.push_back(std::stoi(v));
  return values;
}

// A one-index array of the dump.
inline std::vector<int> ArrayField(const std::string& dump, const std::string& name) {
  std::smatch m;
  const std::regex field("\"" + name + "\":\\[([-0-9,]*)\\]");
  if (!std::regex_search(dump, m, field)) return {};
  return Numbers(m[1].str());
}

// Row `row` of a two-index array of the dump.
inline std::vector<int> ArrayRow(const std::string& dump, const std::string& name, int row) {
  const std::string key = "\"" + name + "\":[[";
  std::size_t at = dump.find(key);
  if (at == std::string::npos) return {};
  at += key.size();
  for (int r = 0; r < row && at != std::string::npos; ++r) at = dump.find("],[", at) + 3;
  return Numbers(dump.substr(at, dump.find(']', at) - at));
}

// The screens are kept beside the built game, for a look at what the player sees.
inline std::filesystem::path ShotsFolder() {
  return std::filesystem::path(VELMORA_GAME_DIR).parent_path() / "shots";
}
