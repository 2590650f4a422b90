/*
 * Writes one event only when a loop exists and its trace is on; otherwise fields is never called.
 */
#include "engine/trace_line.h"

#include "engine/machine.h"
#include "platform/trace.h"

namespace velmora {

void TraceLine(const char* ev, const std::function<void(plat::JsonWriter&)>& fields) {
  if (!M().loop) return;
  plat::Trace& trace = M().loop->trace();
  if (!trace.enabled()) return;
  fields(trace.Begin(ev));
  trace.End();
}

}  // namespace velmora
