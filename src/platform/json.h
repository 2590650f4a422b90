// A small writer of JSON text for the trace and the state dump: objects and arrays written in
// order, numbers and UTF-8 strings, nothing parsed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& Int(std::int64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& String(std::string_view value);

  template <typename T>
  JsonWriter& Field(std::string_view key, const T& value) {
    Key(key);
    if constexpr (std::is_same_v<T, bool>) return Bool(value);
    else if constexpr (std::is_integral_v<T>) return Int(std::int64_t(value));
    else return String(value);
  }

  const std::string& text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void Separate();
  std::string out_;
  bool needComma_ = false;
};

}  // namespace plat
