#include "screens/war_script.h"

namespace velmora {
namespace {

int scriptedResult = 0;

}  // namespace

void SetScriptedWarResult(int code) { scriptedResult = code; }

int TakeScriptedWarResult() {
  const int code = scriptedResult;
  scriptedResult = 0;
  return code;
}

}  // namespace velmora
