#include "state/form1_dump.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "state/form1_fields.h"

namespace velmora {
namespace {

template <typename T>
void WriteValue(plat::JsonWriter& out, const T& value) {
  if constexpr (FieldType<T>::kIndexes > 0) {
    out.BeginArray();
    for (const auto& entry : value) WriteValue(out, entry);
    out.EndArray();
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else {
    out.Int(std::int64_t(value));
  }
}

}  // namespace

// Every listed field under its own name, in the list's order, so that two dumps compare line by
// line.
void DumpForm1(plat::JsonWriter& out, const Form1& f) {
  ForEachField(f, [&out](const FieldInfo& field, const auto& value) {
    out.Key(field.name);
    WriteValue(out, value);
  });
}

}  // namespace velmora
